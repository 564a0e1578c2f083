/*
 * Builds a tile from a picture that fills it and a caption band over its lower edge, places both
 * again on each resize, and reports a left click.
 */
#include "tourism/CityCollectionViewCell.h"

#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/ImageView.h"

#include <QLabel>
#include <QMouseEvent>

CityCollectionViewCell::CityCollectionViewCell(QWidget* parent)
    : BaseCollectionViewCell(parent)
{
    setObjectName(QStringLiteral("CityCollectionViewCell"));
    // A QWidget subclass paints a style sheet background only with this attribute; the #name
    // selector keeps it off the children.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#CityCollectionViewCell { background: %1; border-radius: 12px; }")
                      .arg(AppColors::main().lighter(170).name()));
    cityImageView = new ImageView(this);
    cityImageView->setContentMode(ImageView::ContentMode::ScaleAspectFill);
    cityNameLabel = new QLabel(this);
    cityNameLabel->setObjectName(QStringLiteral("cityNameLabel"));
    cityNameLabel->setAlignment(Qt::AlignCenter);
    cityNameLabel->setFont(AppFont::font(AppFont::Weight::bold, 18));
    cityNameLabel->setStyleSheet(QStringLiteral(
        "color: white; background: rgba(0, 0, 0, 90); border-bottom-left-radius: 12px;"
        " border-bottom-right-radius: 12px;"));
    awakeFromNib();
}

void CityCollectionViewCell::resizeEvent(QResizeEvent* event)
{
    BaseCollectionViewCell::resizeEvent(event);
    // No layout holds the children, so their places are set here: at a height of 120 the caption
    // starts at 76.
    cityImageView->setGeometry(rect());
    const int band = 44;
    cityNameLabel->setGeometry(0, height() - band, width(), band);
}

void CityCollectionViewCell::mouseReleaseEvent(QMouseEvent* event)
{
    // Dragging off the tile before letting go cancels the tap.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT tapped();
    BaseCollectionViewCell::mouseReleaseEvent(event);
}
