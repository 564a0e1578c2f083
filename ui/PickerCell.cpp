/*
 * Lays out one picker row, a fixed 24-pixel box and then the name, and leaves the box's state and
 * the name's text to the code that uses the row.
 */
#include "ui/PickerCell.h"

#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/CricleCheckBox.h"

#include <QHBoxLayout>
#include <QLabel>

PickerCell::PickerCell(QWidget* parent)
    : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 12, 16, 12);
    row->setSpacing(12);
    checkBoxView = new CricleCheckBox(this);
    checkBoxView->setFixedSize(24, 24);
    checkBoxView->setAttribute(Qt::WA_TransparentForMouseEvents);
    itemNameLabel = new QLabel(this);
    itemNameLabel->setWordWrap(true);
    itemNameLabel->setFont(AppFont::font(AppFont::Weight::medium, 23));
    QPalette text = itemNameLabel->palette();
    text.setColor(QPalette::WindowText, AppColors::header());
    itemNameLabel->setPalette(text);
    row->addWidget(checkBoxView, 0, Qt::AlignVCenter);
    // Stretch 1 gives the name the width the box leaves, and a long name wraps within it.
    row->addWidget(itemNameLabel, 1);
}
