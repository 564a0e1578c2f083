/*
 * Stores the selected flag, asking for a repaint each time, and drops the highlight in
 * awakeFromNib.
 */
#include "ui/BaseTableViewCell.h"

BaseTableViewCell::BaseTableViewCell(QWidget* parent)
    : QWidget(parent)
{
}

void BaseTableViewCell::setSelected(bool value)
{
    selected = value;
    update();
}

void BaseTableViewCell::awakeFromNib()
{
    selection = SelectionStyle::none;
}
