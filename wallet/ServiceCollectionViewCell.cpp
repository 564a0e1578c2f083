/*
 * Draws a service tile with an image over a centred caption, and reports taps through a signal.
 * The constructor builds the views and then runs awakeFromNib for the shadow and the first border.
 * After that, setSelected redraws the border through applyBorder.
 */
#include "wallet/ServiceCollectionViewCell.h"

#include "ui/AppFont.h"
#include "ui/ImageView.h"
#include "ui/ShadowLayer.h"

#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

ServiceCollectionViewCell::ServiceCollectionViewCell(QWidget* parent)
    : BaseCollectionViewCell(parent)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    roundedView = new QWidget(this);
    roundedView->setObjectName(QStringLiteral("roundedView"));
    roundedView->setAttribute(Qt::WA_StyledBackground);
    outer->addWidget(roundedView);
    auto* column = new QVBoxLayout(roundedView);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(8);
    boxImageView = new ImageView(roundedView);
    boxImageView->setContentMode(ImageView::ContentMode::ScaleAspectFit);
    boxImageView->setMinimumHeight(60);
    boxSizeLabel = new QLabel(roundedView);
    boxSizeLabel->setAlignment(Qt::AlignCenter);
    boxSizeLabel->setWordWrap(true);
    boxSizeLabel->setFont(AppFont::font(AppFont::Weight::medium, 15));
    column->addWidget(boxImageView, 1);
    column->addWidget(boxSizeLabel);
    // Called last, because applyBorder styles roundedView, which has to exist by then.
    awakeFromNib();
}

void ServiceCollectionViewCell::awakeFromNib()
{
    // The second value shrinks as the pixel ratio grows: at a ratio of 2 it is 49.5.
    ShadowLayer::of(this)->setLook(
        { QColor(0, 0, 0, 10), 99.0 / devicePixelRatioF(), { 0, 3 }, 7 });
    applyBorder();
}

void ServiceCollectionViewCell::setSelected(bool on)
{
    // The state is stored even when selection display is off; only the redraw is skipped.
    selected = on;
    if (isSelectedEnabled)
        applyBorder();
}

void ServiceCollectionViewCell::applyBorder()
{
    roundedView->setStyleSheet(
        QStringLiteral("#roundedView { background: white; border-radius: 7px;"
                       " border: %1px solid #3DA0D8; }")
            .arg(selected ? 2 : 0));
}

void ServiceCollectionViewCell::mouseReleaseEvent(QMouseEvent* event)
{
    BaseCollectionViewCell::mouseReleaseEvent(event);
    // The widget that was pressed also gets a release that happens outside it, so a press dragged
    // off the tile is not a tap.
    if (rect().contains(event->position().toPoint()))
        Q_EMIT tapped();
}
