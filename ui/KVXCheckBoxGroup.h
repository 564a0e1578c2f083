#pragma once

#include <QList>
#include <QPointer>
#include <memory>

class KVXCheckBox;

// Radio behaviour over a set of check boxes: at most one meant to be on, optionally
// always one. The group holds its boxes weakly; each box holds its group strongly
// (make groups with KVXCheckBoxGroup::create). "The first member" is the first one
// the set yields, here the oldest member still alive.
class KVXCheckBoxGroup : public std::enable_shared_from_this<KVXCheckBoxGroup> {
public:
    static std::shared_ptr<KVXCheckBoxGroup> create();
    // Each box leaves its previous group, joins and is turned off without animation.
    static std::shared_ptr<KVXCheckBoxGroup> create(const QList<KVXCheckBox*>& checkBoxes);

    QList<KVXCheckBox*> checkBoxes() const;
    void setCheckBoxes(const QList<KVXCheckBox*>& boxes);
    bool contains(const KVXCheckBox* box) const;
    void addCheckBoxToGroup(KVXCheckBox* box);
    void removeCheckBoxFromGroup(KVXCheckBox* box);

    // The first member that is on, or nullptr.
    KVXCheckBox* selectedCheckBox() const;
    // Turns box on and every other member off, animated (members already right are
    // left alone); nullptr clears the choice unless one is required.
    void setSelectedCheckBox(KVXCheckBox* box);
    bool mustHaveSelection() const { return required; }
    void setMustHaveSelection(bool value);

protected:
    KVXCheckBoxGroup() = default;

private:
    void prune();
    void choose(KVXCheckBox* box);

    QList<QPointer<KVXCheckBox>> members;
    bool required = false;
};
