/*
 * Keeps the text insets as the label's contents margins. The one-side setters copy the other three
 * sides and go through setTextInsets(), so the stored value, the margins and the layout change
 * together.
 */
#include "ui/EdgeInsetLabel.h"

EdgeInsetLabel::EdgeInsetLabel(QWidget* parent)
    : QLabel(parent)
{
}

void EdgeInsetLabel::setTextInsets(const QMargins& value)
{
    insets = value;
    // The label's contents margins carry the insets into drawing and size hints.
    setContentsMargins(insets);
    updateGeometry();
}

void EdgeInsetLabel::setTopTextInset(int value)
{
    setTextInsets(QMargins(insets.left(), value, insets.right(), insets.bottom()));
}

void EdgeInsetLabel::setLeftTextInset(int value)
{
    // QMargins takes left, top, right, bottom: insets (1, 2, 3, 4) with a left value of 9 become
    // (9, 2, 3, 4).
    setTextInsets(QMargins(value, insets.top(), insets.right(), insets.bottom()));
}

void EdgeInsetLabel::setBottomTextInset(int value)
{
    setTextInsets(QMargins(insets.left(), insets.top(), insets.right(), value));
}

void EdgeInsetLabel::setRightTextInset(int value)
{
    setTextInsets(QMargins(insets.left(), insets.top(), value, insets.bottom()));
}
