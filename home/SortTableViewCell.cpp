/*
 * Shows a NameModel's name beside a radio mark and writes the selection back to that same shared
 * object, so its other holders see isChecked change. Set filter first, then call configure to draw
 * the row; without a filter the name is empty.
 */
#include "home/SortTableViewCell.h"

#include "platform/uikit/ImageAssets.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/CheckBox.h"

#include <QHBoxLayout>
#include <QLabel>

SortTableViewCell::SortTableViewCell(QWidget* parent)
    : BaseTableViewCellWithIdentifier(parent)
    , label(new QLabel(this))
    , radio(new CheckBox(this))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 12, 16, 12);
    label->setFont(AppFont::font(AppFont::Weight::regular, 16));
    row->addWidget(label, 1);
    row->addWidget(radio);
    // Clicks pass through the radio to the row, so the mark cannot be toggled apart from the item.
    radio->setAttribute(Qt::WA_TransparentForMouseEvents);
    const QSize size(24, 24);
    radio->checkedImage = ImageAssets::tinted(
        ImageAssets::pixmap(QStringLiteral("selected-circle"), size), AppColors::main());
    radio->uncheckedImage = ImageAssets::tinted(
        ImageAssets::pixmap(QStringLiteral("unselected-circle"), size), AppColors::main());
    updateRadio();
}

void SortTableViewCell::configure()
{
    label->setText(filter && filter->name ? *filter->name : QString());
    selected = filter && filter->isChecked;
    updateRadio();
}

void SortTableViewCell::setSelected(bool on)
{
    selected = on;
    if (filter)
        filter->isChecked = on;
    updateRadio();
}

void SortTableViewCell::updateRadio()
{
    // Read from the item, not from selected: without a filter the mark stays unchecked even after
    // setSelected(true).
    radio->isChecked = filter && filter->isChecked;
    radio->setIcon(QIcon(radio->isChecked ? radio->checkedImage : radio->uncheckedImage));
}
