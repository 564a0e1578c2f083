/*
 * Builds a bordered box with a title above a picture, fills it for a service type and reports a
 * tap when the mouse is released inside it. The constructor makes the layout and then has
 * awakeFromNib do the styling. After that configure can be called repeatedly, as it only replaces
 * the text and the pixmap.
 */
#include "home/HomeCollectionViewCell.h"

#include "platform/uikit/ImageAssets.h"
#include "platform/uikit/TouchTargets.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/Localization.h"
#include "ui/ViewStyle.h"

#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

HomeCollectionViewCell::HomeCollectionViewCell(QWidget* parent)
    : BaseCollectionViewCell(parent)
    , frame(new QWidget(this))
    , label(new QLabel(frame))
    , image(new QLabel(frame))
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);
    auto* inner = new QVBoxLayout(frame);
    inner->setContentsMargins(6, 10, 6, 10);
    inner->setSpacing(6);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(AppFont::font(AppFont::Weight::semiBold, 15));
    label->setWordWrap(true);
    image->setAlignment(Qt::AlignCenter);
    inner->addWidget(label);
    inner->addWidget(image, 1);
    setCursor(Qt::PointingHandCursor);
    TouchTargets::setTappable(this);
    // During construction this call reaches this class's own version, not an override in a
    // subclass. The frame has to exist by now.
    awakeFromNib();
}

void HomeCollectionViewCell::awakeFromNib()
{
    ViewStyle* box = ViewStyle::of(frame);
    box->setBorderColor(AppColors::main());
    box->setBorderWidth(1);
    box->setCornerRadius(7);
    box->setBackgroundColor(AppColors::white());
    // The shadow belongs to the cell and the border to the frame inside it. Clipping is off so
    // that the shadow can extend past the cell's bounds.
    ViewStyle* cell = ViewStyle::of(this);
    cell->setShadowColor(AppColors::fromHex(QStringLiteral("000000")));
    cell->setShadowOpacity(0.04f);
    cell->setShadowOffset(QPointF(0, 3));
    // The radius shrinks as the pixel ratio grows: a ratio of 1 gives 99 and a ratio of 3 gives
    // 33. The floor of 1 keeps the divisor from falling below that.
    cell->setShadowRadius(99.0 / std::max<qreal>(1, devicePixelRatioF()));
    cell->setClipsToBounds(false);
}

void HomeCollectionViewCell::configure(ServiceType type)
{
    label->setText(L(serviceTitle(type)));
    image->setPixmap(ImageAssets::pixmap(serviceImageName(type), QSize(48, 48)));
}

void HomeCollectionViewCell::mousePressEvent(QMouseEvent* event)
{
    // The box is the control: it keeps the press, so that its release comes back to it.
    event->accept();
}

void HomeCollectionViewCell::mouseReleaseEvent(QMouseEvent* event)
{
    BaseCollectionViewCell::mouseReleaseEvent(event);
    // A press that is dragged off the box and released outside it emits nothing.
    if (rect().contains(event->position().toPoint()))
        Q_EMIT tapped();
}
