/*
 * Puts the owner's shouldChange in front of the ways a user can insert text: typed keys, the paste
 * shortcut, the menu's paste and input-method commits. Each asks allows first, and a refused edit
 * never reaches QLineEdit. Editing starts with the focus and ends through endEditing, whether the
 * focus leaves or the owner calls it.
 */
#include "prebook/OfferTextField.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>

OfferTextField::OfferTextField(QWidget* parent)
    : QLineEdit(parent)
{
    // Dropped text would bypass the judgement.
    setAcceptDrops(false);
    setDragEnabled(false);
}

// The replaced range is the selection, or an empty range at the cursor. With "25" selected in
// "1250", from is 1 and length is 2.
bool OfferTextField::allows(const QString& inserted) const
{
    if (inserted.isEmpty() || !shouldChange)
        return true;
    const QString current = text();
    int from = cursorPosition();
    int length = 0;
    if (hasSelectedText()) {
        from = selectionStart();
        length = selectedText().size();
    }
    return shouldChange(current, from, length, inserted);
}

void OfferTextField::insertChecked(const QString& text)
{
    if (!allows(text))
        return;
    insert(text);
    // insert() does not count as an edit of the user: tell it as one.
    Q_EMIT textEdited(this->text());
}

void OfferTextField::keyPressEvent(QKeyEvent* event)
{
    if (event == QKeySequence::Paste) {
        insertChecked(QGuiApplication::clipboard()->text());
        event->accept();
        return;
    }
    const QString typed = event->text();
    // Backspace, Enter and the like carry no text or a control character, so they go to QLineEdit
    // unasked, as do Ctrl and Meta shortcuts.
    const bool inserts = !typed.isEmpty() && typed.at(0).isPrint()
        && !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
    if (inserts && !allows(typed)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void OfferTextField::inputMethodEvent(QInputMethodEvent* event)
{
    // Only committed text is judged; text still being composed passes through.
    if (!event->commitString().isEmpty() && !allows(event->commitString())) {
        event->accept();
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

void OfferTextField::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    // The standard paste action would skip the judgement.
    for (QAction* action : menu->actions()) {
        if (action->objectName() == QLatin1String("edit-paste")) {
            // Cuts the action's own link to the field's paste slot; otherwise one click would
            // paste twice, once unjudged.
            disconnect(action, nullptr, this, nullptr);
            connect(action, &QAction::triggered, this,
                [this] { insertChecked(QGuiApplication::clipboard()->text()); });
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void OfferTextField::focusInEvent(QFocusEvent* event)
{
    editing = true;
    QLineEdit::focusInEvent(event);
}

void OfferTextField::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    endEditing();
}

void OfferTextField::endEditing()
{
    if (!editing)
        return;
    // Cleared before clearFocus, which comes back here through focusOutEvent; the second call then
    // returns early and editingEnded is told once.
    editing = false;
    if (hasFocus())
        clearFocus();
    Q_EMIT editingEnded(text());
}
