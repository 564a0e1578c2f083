/*
 * Enlarges the themed button's size hint so its title has room for the insets, while the painting
 * stays with TavroButton.
 */
#include "ui/TavroButtonWithEdgeInsets.h"

TavroButtonWithEdgeInsets::TavroButtonWithEdgeInsets(QWidget* parent)
    : TavroButtonWithEdgeInsets(QString(), parent)
{
}

TavroButtonWithEdgeInsets::TavroButtonWithEdgeInsets(const QString& text, QWidget* parent)
    : TavroButton(text, parent)
{
}

QSize TavroButtonWithEdgeInsets::sizeHint() const
{
    const QSize title = fontMetrics().size(Qt::TextSingleLine, text());
    const QSize base = TavroButton::sizeHint();
    // The larger value wins in each direction: an 80 by 16 title needs 100 by 26, and a base hint
    // of 75 by 30 makes the result 100 by 30.
    return { qMax(base.width(), title.width() + insets.left() + insets.right()),
        qMax(base.height(), title.height() + insets.top() + insets.bottom()) };
}
