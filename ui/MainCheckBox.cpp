/*
 * Only presets the inherited check box's shape, line width and colours, and adds no behaviour of
 * its own.
 */
#include "ui/MainCheckBox.h"

#include "ui/AppColors.h"

MainCheckBox::MainCheckBox(QWidget* parent)
    : KVXCheckBox(parent)
{
    setBoxType(BoxType::square);
    setLineWidth(2.5);
    setOffFillColor(Qt::transparent);
    setOnCheckColor(Qt::white);
    setTintColor(Qt::black);
    setOnFillColor(AppColors::main());
    onTintColor = AppColors::main();
}
