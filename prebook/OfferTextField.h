#pragma once

#include <QLineEdit>
#include <functional>

// A line edit that lets its owner judge every edit that inserts text (a key, a paste, an
// input-method commit) before it happens, as a phone text field asks its delegate.
// Deletions are never asked about. Being edited means having the focus; losing it ends
// editing once.
class OfferTextField : public QLineEdit {
    Q_OBJECT
public:
    explicit OfferTextField(QWidget* parent = nullptr);

    // Asked with the current text, the replaced range and the inserted text; false
    // refuses the edit and leaves the field as it was.
    std::function<bool(const QString& text, int from, int length, const QString& inserted)>
        shouldChange;

    bool isEditing() const { return editing; }
    // Ends editing (and tells editingEnded) when the field is being edited; the focus
    // goes too.
    void endEditing();
    // Inserts text at the cursor over the selection, through the same judgement.
    void insertChecked(const QString& text);

Q_SIGNALS:
    void editingEnded(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    bool allows(const QString& inserted) const;

    bool editing = false;
};
