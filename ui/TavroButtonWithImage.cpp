/*
 * Keeps the untinted source apart from the tinted pixmap used as the icon, so each pass tints the
 * original and a new tint is not laid over an old one.
 */
#include "ui/TavroButtonWithImage.h"

#include "platform/uikit/ImageAssets.h"
#include "ui/AppColors.h"

TavroButtonWithImage::TavroButtonWithImage(QWidget* parent)
    : QPushButton(parent)
    , imageTintColor(AppColors::main())
{
    setFlat(true);
    layoutSubviews();
}

void TavroButtonWithImage::setImage(const QPixmap& image)
{
    source = image;
    layoutSubviews();
}

void TavroButtonWithImage::layoutSubviews()
{
    shown = source.isNull() ? QPixmap() : ImageAssets::tinted(source, imageTintColor);
    // A null source sets an empty icon, which clears an earlier one.
    setIcon(shown.isNull() ? QIcon() : QIcon(shown));
}

void TavroButtonWithImage::resizeEvent(QResizeEvent* event)
{
    QPushButton::resizeEvent(event);
    // This pass also picks up an imageTintColor assigned since the last one.
    layoutSubviews();
}
