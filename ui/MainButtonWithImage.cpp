/*
 * Keeps the untinted picture and derives the icon and the title insets from it and the layout
 * direction in a single pass, layoutSubviews. Setting an image, showing, resizing and a direction
 * change each run that pass.
 */
#include "ui/MainButtonWithImage.h"

#include "platform/uikit/ImageAssets.h"

#include <QEvent>

MainButtonWithImage::MainButtonWithImage(QWidget* parent)
    : QPushButton(parent)
{
}

void MainButtonWithImage::setImage(const QPixmap& image)
{
    source = image;
    layoutSubviews();
}

void MainButtonWithImage::layoutSubviews()
{
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    insets = rtl ? QMargins(0, 0, 15, 0) : QMargins(15, 0, 0, 0);
    // Tinting starts from the stored source each time, so a new tint is never laid over an old
    // one.
    shown = source.isNull() ? QPixmap() : ImageAssets::tinted(source, imageTintColor);
    setIcon(shown.isNull() ? QIcon() : QIcon(shown));
    updateGeometry();
}

QSize MainButtonWithImage::sizeHint() const
{
    const QSize base = QPushButton::sizeHint();
    // One inset is 15 and the other 0, so a base width of 100 becomes 115 in both directions.
    return { base.width() + insets.left() + insets.right(), base.height() };
}

void MainButtonWithImage::resizeEvent(QResizeEvent* event)
{
    QPushButton::resizeEvent(event);
    layoutSubviews();
}

void MainButtonWithImage::changeEvent(QEvent* event)
{
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange)
        layoutSubviews();
}

void MainButtonWithImage::showEvent(QShowEvent* event)
{
    QPushButton::showEvent(event);
    layoutSubviews();
}
