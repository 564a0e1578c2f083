/*
 * Sets the cell's shadow in awakeFromNib, not in the constructor, so a subclass must call it to
 * get one.
 */
#include "ui/BaseCollectionViewCellWithShadow.h"

#include "ui/AppColors.h"
#include "ui/ViewStyle.h"

#include <QGuiApplication>
#include <QScreen>

BaseCollectionViewCellWithShadow::BaseCollectionViewCellWithShadow(QWidget* parent)
    : BaseCollectionViewCell(parent)
{
}

void BaseCollectionViewCellWithShadow::awakeFromNib()
{
    ViewStyle* style = ViewStyle::of(this);
    style->setShadowColor(AppColors::fromHex(QStringLiteral("0a0a68")));
    style->setShadowOpacity(0.05f);
    style->setShadowOffset(QPointF(0, 0));
    const QScreen* screen = QGuiApplication::primaryScreen();
    // 5 at pixel ratio 1, 2.5 at ratio 2; without a screen the ratio counts as 1.
    style->setShadowRadius(5.0 / (screen ? screen->devicePixelRatio() : 1.0));
}
