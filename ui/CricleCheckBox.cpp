/*
 * Configures the base check box once, at construction; the off state has a transparent fill, so
 * the grey outline stands alone until it is checked.
 */
#include "ui/CricleCheckBox.h"

#include "ui/AppColors.h"

CricleCheckBox::CricleCheckBox(QWidget* parent)
    : KVXCheckBox(parent)
{
    setBoxType(BoxType::circle);
    setLineWidth(1.0);
    setOffFillColor(Qt::transparent);
    setOnCheckColor(Qt::white);
    setTintColor(AppColors::fromHex(QStringLiteral("#CECECE")));
    setOnFillColor(AppColors::main());
    onTintColor = AppColors::main();
}
