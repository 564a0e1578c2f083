/*
 * A text edit with a separate placeholder label laid over its text area. setupPlaceholder prepares
 * the label once, placeLabel keeps it in position on resizes and text changes, and textDidChange
 * shows or hides it. The editing handlers let QTextEdit apply the input first, because
 * textDidChange judges by the resulting text. Code that sets the text itself has to call
 * textDidChange afterwards if the label is to follow.
 */
#include "ui/TextViewWithPlaceholder.h"

#include "ui/AppColors.h"
#include "ui/TextViewWithEdgeInsets.h"

#include <QLabel>

TextViewWithPlaceholder::TextViewWithPlaceholder(QWidget* parent)
    : QTextEdit(parent)
    , placeholderLabel(new QLabel)
{
    setupPlaceholder();
}

void TextViewWithPlaceholder::setupPlaceholder()
{
    TextViewWithEdgeInsets::applyLook(this, background);
    QFont f = font();
    // A font with no positive size in either unit gets 14 pixels.
    if (f.pointSizeF() <= 0 && f.pixelSize() <= 0)
        f.setPixelSize(14);
    placeholderLabel->setFont(f);
    QPalette p = placeholderLabel->palette();
    p.setColor(QPalette::WindowText, AppColors::fromHex(QStringLiteral("#94A3B8")));
    placeholderLabel->setPalette(p);
    placeholderLabel->setWordWrap(true);
    // The text view's own placeholder text is the one a layout file would give.
    placeholderLabel->setText(QTextEdit::placeholderText());
    // The built-in text is cleared once the label has it, otherwise both would be drawn. The base
    // class is called by name because this class's setPlaceholderText writes to the label.
    QTextEdit::setPlaceholderText(QString());
    // Clicks on the label reach the text area beneath it.
    placeholderLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (!placeholderLabel->parent())
        placeholderLabel->setParent(this);
    placeholderLabel->setVisible(toPlainText().isEmpty());
    placeLabel();
}

void TextViewWithPlaceholder::setColor(const QColor& colour)
{
    background = colour;
    TextViewWithEdgeInsets::applyLook(this, background);
}

void TextViewWithPlaceholder::setPlaceholderText(const QString& text)
{
    placeholder = text;
    placeholderLabel->setText(text);
    // Read as a line edit's placeholder is: the box's description.
    setAccessibleDescription(text);
    // The height depends on how the new text wraps, so the label is measured again.
    placeLabel();
}

void TextViewWithPlaceholder::textDidChange()
{
    placeholderLabel->setVisible(toPlainText().isEmpty());
}

void TextViewWithPlaceholder::placeLabel()
{
    const int l = TextViewWithEdgeInsets::insetLeft;
    const int r = TextViewWithEdgeInsets::insetRight;
    const int t = TextViewWithEdgeInsets::insetTop;
    // The label starts 5 pixels inside the left inset and ends 5 before the right one: a view 300
    // wide gives 300 - 15 - 15 - 10 = 260, from 20 to 280. Views narrower than 40 get a width of 0
    // instead of a negative one.
    const int w = qMax(0, width() - l - r - 10);
    placeholderLabel->setGeometry(l + 5, t, w, placeholderLabel->heightForWidth(w));
}

void TextViewWithPlaceholder::resizeEvent(QResizeEvent* event)
{
    QTextEdit::resizeEvent(event);
    placeLabel();
}

void TextViewWithPlaceholder::keyPressEvent(QKeyEvent* event)
{
    QTextEdit::keyPressEvent(event);
    textDidChange();
}

// Text composed through an input method arrives here and not as ordinary key presses.
void TextViewWithPlaceholder::inputMethodEvent(QInputMethodEvent* event)
{
    QTextEdit::inputMethodEvent(event);
    textDidChange();
}

// Pasted and dropped text comes through here, including a paste from the context menu that
// involves no key press.
void TextViewWithPlaceholder::insertFromMimeData(const QMimeData* source)
{
    QTextEdit::insertFromMimeData(source);
    textDidChange();
}
