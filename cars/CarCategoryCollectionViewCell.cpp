/*
 * Draws one category as a card and reports taps on it. configure fills the picture and name from
 * the presenter's list, while the selection is kept separately and shown as a border, so refilling
 * a cell does not change whether it is selected.
 */
#include "cars/CarCategoryCollectionViewCell.h"

#include "cars/core/EditCarCategoryPresenter.h"
#include "ui/AppFont.h"
#include "ui/ImageView.h"
#include "ui/ShadowLayer.h"

#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

CarCategoryCollectionViewCell::CarCategoryCollectionViewCell(QWidget* parent)
    : BaseCollectionViewCell(parent)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    card = new QWidget(this);
    card->setObjectName(QStringLiteral("categoryCard"));
    card->setAttribute(Qt::WA_StyledBackground);
    outer->addWidget(card);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(8);
    carCategoryImageView = new ImageView(card);
    carCategoryImageView->setContentMode(ImageView::ContentMode::ScaleAspectFit);
    carCategoryName = new QLabel(card);
    carCategoryName->setAlignment(Qt::AlignCenter);
    carCategoryName->setWordWrap(true);
    carCategoryName->setFont(AppFont::font(AppFont::Weight::semiBold, 16));
    column->addWidget(carCategoryImageView, 1);
    column->addWidget(carCategoryName);
    // Has to come after the card is created, because it ends by styling the card.
    awakeFromNib();
}

void CarCategoryCollectionViewCell::awakeFromNib()
{
    // The second value falls as the pixel ratio rises: 9 at a ratio of 1, 4.5 at 2. It is worked
    // out once, during construction.
    ShadowLayer::of(this)->setLook(
        { QColor(0, 0, 0, 26), 3.0 / devicePixelRatioF() * 3, { 0, 0 }, 15 });
    updateSelectionBorder();
}

void CarCategoryCollectionViewCell::configure(int index, const EditCarCategoryPresenter& presenter)
{
    // An index outside the list leaves the previous picture and name in place.
    if (index < 0 || index >= presenter.categories.size())
        return;
    const CarCategoryModel& category = presenter.categories.at(index);
    carCategoryName->setText(category.displayName());
    carCategoryImageView->setImage(category.image.value_or(QString()), QStringLiteral("car-test"));
}

void CarCategoryCollectionViewCell::setSelected(bool on)
{
    selected = on;
    updateSelectionBorder();
}

void CarCategoryCollectionViewCell::updateSelectionBorder()
{
    // The selector matches the object name given in the constructor; if the two differ, the card
    // loses its background and border.
    card->setStyleSheet(
        QStringLiteral("#categoryCard { background: white; border-radius: 15px;"
                       " border: %1px solid %2; }")
            .arg(selected ? 2 : 0)
            .arg(selected ? QStringLiteral("#3DA0D8") : QStringLiteral("transparent")));
}

void CarCategoryCollectionViewCell::mouseReleaseEvent(QMouseEvent* event)
{
    BaseCollectionViewCell::mouseReleaseEvent(event);
    // Qt sends the release to the widget that was pressed, even when the pointer has left it, so
    // dragging off the cell cancels the tap.
    if (rect().contains(event->position().toPoint()))
        Q_EMIT tapped();
}
