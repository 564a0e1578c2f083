/*
 * Hands the parent to the base cell and adds nothing.
 */
#include "ui/SwitchCollectionViewCell.h"

SwitchCollectionViewCell::SwitchCollectionViewCell(QWidget* parent)
    : BaseCollectionViewCell(parent)
{
}
