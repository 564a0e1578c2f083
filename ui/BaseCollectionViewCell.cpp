/*
 * Hands the parent to QWidget, which deletes the cell with it.
 */
#include "ui/BaseCollectionViewCell.h"

BaseCollectionViewCell::BaseCollectionViewCell(QWidget* parent)
    : QWidget(parent)
{
}
