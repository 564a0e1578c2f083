/*
 * Keeps a set of check boxes exclusive by switching the members itself. Membership is recorded on
 * both sides, weakly in the group's list and strongly in the box's group pointer, and joining or
 * leaving updates the two together. The selection is not stored: it is read from the members' own
 * on state.
 */
#include "ui/KVXCheckBoxGroup.h"

#include "ui/KVXCheckBox.h"

namespace {
// std::make_shared cannot call the protected base constructor; this derived type has a public
// implicit one.
struct Constructible : KVXCheckBoxGroup { };
} // namespace

std::shared_ptr<KVXCheckBoxGroup> KVXCheckBoxGroup::create()
{
    return std::make_shared<Constructible>();
}

std::shared_ptr<KVXCheckBoxGroup> KVXCheckBoxGroup::create(const QList<KVXCheckBox*>& checkBoxes)
{
    std::shared_ptr<KVXCheckBoxGroup> group = create();
    // Joining calls shared_from_this(), so a shared_ptr must already own the group here.
    group->setCheckBoxes(checkBoxes);
    return group;
}

void KVXCheckBoxGroup::prune()
{
    members.removeIf([](const QPointer<KVXCheckBox>& box) { return box.isNull(); });
}

QList<KVXCheckBox*> KVXCheckBoxGroup::checkBoxes() const
{
    QList<KVXCheckBox*> boxes;
    for (const QPointer<KVXCheckBox>& box : members) {
        if (box)
            boxes.append(box);
    }
    return boxes;
}

void KVXCheckBoxGroup::setCheckBoxes(const QList<KVXCheckBox*>& boxes)
{
    // checkBoxes() returns a copy, so members can shrink during the loop.
    for (KVXCheckBox* box : checkBoxes())
        removeCheckBoxFromGroup(box);
    for (KVXCheckBox* box : boxes) {
        // Null and repeated entries are skipped: { A, A, nullptr } adds A once.
        if (!box || contains(box))
            continue;
        if (box->group && box->group.get() != this && box->group->contains(box))
            box->group->removeCheckBoxFromGroup(box);
        members.append(box);
        box->setOn(false, false, false);
        box->group = shared_from_this();
    }
}

bool KVXCheckBoxGroup::contains(const KVXCheckBox* box) const
{
    for (const QPointer<KVXCheckBox>& member : members) {
        // The first test keeps a null box from matching an entry whose box has been destroyed.
        if (member && member == box)
            return true;
    }
    return false;
}

void KVXCheckBoxGroup::addCheckBoxToGroup(KVXCheckBox* box)
{
    if (!box || contains(box))
        return;
    if (box->group && box->group.get() != this)
        box->group->removeCheckBoxFromGroup(box);
    prune();
    members.append(box);
    // Turned off on joining, so a box that was on elsewhere does not become a second selected
    // member.
    box->setOn(false, false, false);
    box->group = shared_from_this();
}

void KVXCheckBoxGroup::removeCheckBoxFromGroup(KVXCheckBox* box)
{
    if (!box || !contains(box))
        return;
    members.removeIf([box](const QPointer<KVXCheckBox>& m) { return m.isNull() || m == box; });
    // The box may hold the last reference to this group.
    std::shared_ptr<KVXCheckBoxGroup> keep;
    if (box->group.get() == this)
        keep = std::move(box->group);
}

KVXCheckBox* KVXCheckBoxGroup::selectedCheckBox() const
{
    for (const QPointer<KVXCheckBox>& box : members) {
        if (box && box->on())
            return box;
    }
    return nullptr;
}

void KVXCheckBoxGroup::choose(KVXCheckBox* chosen)
{
    for (KVXCheckBox* member : checkBoxes()) {
        const bool wanted = member == chosen;
        if (member->on() != wanted)
            member->setOn(wanted, true, false);
    }
}

void KVXCheckBoxGroup::setSelectedCheckBox(KVXCheckBox* box)
{
    if (box) {
        choose(box);
        return;
    }
    // With a required choice, nullptr falls back to the first live member: in A, B, C with B on, A
    // goes on and B off.
    const QList<KVXCheckBox*> boxes = checkBoxes();
    if (required && !boxes.isEmpty()) {
        choose(boxes.constFirst());
        return;
    }
    for (KVXCheckBox* member : boxes) {
        if (member->on())
            member->setOn(false, true, false);
    }
}

void KVXCheckBoxGroup::setMustHaveSelection(bool value)
{
    required = value;
    const QList<KVXCheckBox*> boxes = checkBoxes();
    if (value && !boxes.isEmpty() && !selectedCheckBox())
        choose(boxes.constFirst());
}
