/*
 * Shows an image in a single colour, rebuilding the shown pixmap from the kept source whenever the
 * colour, the image or the size is set, so recolouring starts from the original.
 */
#include "ui/TavroImageView.h"

#include "platform/uikit/ImageAssets.h"
#include "ui/AppColors.h"

TavroImageView::TavroImageView(QWidget* parent)
    : QLabel(parent)
    , colour(AppColors::main())
{
    setAlignment(Qt::AlignCenter);
    layoutSubviews();
}

void TavroImageView::setImageColor(const QColor& value)
{
    colour = value;
    layoutSubviews();
}

void TavroImageView::setImage(const QPixmap& image)
{
    source = image;
    layoutSubviews();
}

void TavroImageView::layoutSubviews()
{
    shown = source.isNull() ? QPixmap() : ImageAssets::tinted(source, colour);
    // With a null source this sets a null pixmap, which empties the label.
    setPixmap(shown);
}

void TavroImageView::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    layoutSubviews();
}
