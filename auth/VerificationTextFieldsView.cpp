/*
 * Runs four line edits as one code input by filtering their events and deciding each change
 * itself. Key presses and pastes end up in textFieldShouldChangeCharacters, which writes the
 * digits and moves the focus. Once the last field is typed or four digits are pasted,
 * submitIfComplete passes the code to the delegate, provided all four fields are filled. Return
 * takes the same path to submission.
 */
#include "auth/VerificationTextFieldsView.h"

#include "app/core/NumberText.h"
#include "auth/VerificationTextFieldsViewDelegate.h"
#include "platform/NumberReader.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/Localization.h"
#include "ui/PhoneView.h"
#include "ui/TextExtensions.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>

VerificationTextFieldsView::VerificationTextFieldsView(QWidget* parent)
    : QWidget(parent)
{
    contentView = new QWidget(this);
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(contentView);
    textFieldsStackView = contentView;
    auto* row = new QHBoxLayout(contentView);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(14);
    row->addStretch(1);
    // The loop fills the members through their addresses, so their order here is also their order
    // on screen.
    for (QPointer<QLineEdit>* slot : { &textField1, &textField2, &textField3, &textField4 }) {
        auto* field = new QLineEdit(contentView);
        // The stretch added before the loop already counts as an item, so count() is 1 on the
        // first pass and the names run from textField1 to textField4.
        field->setObjectName(QStringLiteral("textField%1").arg(row->count()));
        field->setAccessibleName(
            L(QStringLiteral("code_digit_%1_of_%2"))
                .arg(NumberText::integer(row->count()), NumberText::integer(4)));
        field->setAlignment(Qt::AlignCenter);
        field->setFixedSize(58, 58);
        field->setFont(AppFont::font(AppFont::Weight::bold, 24));
        // Context menu and drag and drop are turned off because both could insert text without
        // passing through the key handling in eventFilter.
        field->setContextMenuPolicy(Qt::NoContextMenu);
        field->setAcceptDrops(false);
        field->installEventFilter(this);
        *slot = field;
        paintField(field);
        row->addWidget(field);
    }
    row->addStretch(1);
    // The first digit is always leftmost.
    setLayoutDirection(Qt::LeftToRight);
}

QList<QLineEdit*> VerificationTextFieldsView::fields() const
{
    return { textField1, textField2, textField3, textField4 };
}

void VerificationTextFieldsView::paintField(QLineEdit* field)
{
    // A blank field is white and a filled one takes the main colour behind white text, so it has
    // to be repainted after its content changes.
    const bool blank = TextExtensions::isBlank(field);
    field->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid #CBD5E1; border-radius: 7px;"
                                        " background: %1; color: white; }")
                             .arg(blank ? QStringLiteral("white") : AppColors::main().name()));
}

// Blank fields are skipped and leave no gap: 1, blank, 3, 4 gives three strings. Callers can
// therefore judge completeness by the size, but cannot tell which field was blank.
QStringList VerificationTextFieldsView::filledCodeFieldTexts() const
{
    QStringList texts;
    for (QLineEdit* field : fields()) {
        if (!TextExtensions::isBlank(field))
            texts.append(field->text());
    }
    return texts;
}

void VerificationTextFieldsView::submitIfComplete()
{
    const QStringList digits = filledCodeFieldTexts();
    if (digits.size() != 4)
        return;
    // The delegate is stored as a plain QObject, so the cast finds its interface. A deleted
    // delegate, or one without the interface, is silently passed over.
    if (auto* d = dynamic_cast<VerificationTextFieldsViewDelegate*>(delegate.data()))
        d->submitCode(digits);
}

bool VerificationTextFieldsView::textFieldShouldChangeCharacters(
    QLineEdit* field, const QString& replacement)
{
    const QList<QLineEdit*> all = fields();
    const int index = int(all.indexOf(field));
    if (index < 0)
        return false;
    // The check and the lengths below use the converted text, so only the characters 0 to 9 can be
    // written to a field. One other character rejects the whole replacement: "12a4" changes
    // nothing.
    const QString text = NumberReader::asciiText(replacement);
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    // The length decides what happens: one digit fills this field, four fill the whole row, none
    // means deletion. Other lengths, such as a pasted "123", leave the fields as they are.
    if (text.size() == 1) {
        field->setText(text);
        // Indexes 0 to 2 hand the focus to the next field. Index 3 is the last, so typing there
        // tries to submit, which has no effect while an earlier field is blank.
        if (index < 3) {
            all.at(index + 1)->setFocus();
        } else {
            field->clearFocus();
            submitIfComplete();
        }
        paintField(field);
    } else if (text.size() == 4) {
        for (int i = 0; i < 4; ++i)
            all.at(i)->setText(text.at(i));
        textField4->clearFocus();
        submitIfComplete();
    } else if (text.isEmpty()) {
        field->clear();
        // Deleting in the first field has nowhere to go back to, so the focus is dropped.
        if (index > 0)
            all.at(index - 1)->setFocus();
        else
            field->clearFocus();
        paintField(field);
    }
    return false;
}

bool VerificationTextFieldsView::textFieldShouldReturn(QLineEdit*)
{
    submitIfComplete();
    return true;
}

// Returning true keeps the event from the line edit, which therefore never edits its own text on a
// key press.
bool VerificationTextFieldsView::eventFilter(QObject* watched, QEvent* event)
{
    auto* field = qobject_cast<QLineEdit*>(watched);
    if (!field || !fields().contains(field))
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Tested before the switch, since the paste shortcut is a key combination and would
        // otherwise fall into the default branch.
        if (key->matches(QKeySequence::Paste)) {
            textFieldShouldChangeCharacters(field, QApplication::clipboard()->text());
            return true;
        }
        switch (key->key()) {
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
            textFieldShouldChangeCharacters(field, QString());
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            textFieldShouldReturn(field);
            return true;
        // Not consumed, so Qt can still move the focus between widgets.
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return false;
        default:
            break;
        }
        // Keys without text and control characters are left out here.
        if (!key->text().isEmpty() && key->text().at(0).isPrint())
            textFieldShouldChangeCharacters(field, key->text());
        // Cursor keys and everything else change nothing either.
        return true;
    }
    // Swallowed because text composed by an input method arrives without a key press and would get
    // past the digit check.
    if (event->type() == QEvent::InputMethod)
        return true;
    return QWidget::eventFilter(watched, event);
}
