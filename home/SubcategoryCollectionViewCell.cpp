/*
 * Fills the cell with a single label, without margins, and cuts off whatever reaches past the
 * cell's bounds.
 */
#include "home/SubcategoryCollectionViewCell.h"

#include "ui/ViewStyle.h"

#include <QLabel>
#include <QVBoxLayout>

SubcategoryCollectionViewCell::SubcategoryCollectionViewCell(QWidget* parent)
    : BaseCollectionViewCell(parent)
    , label(new QLabel(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label);
    ViewStyle::of(this)->setClipsToBounds(true);
}
