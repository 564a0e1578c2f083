/*
 * Builds a row of a radio box and a wrapping name, and passes the row's selected state on to the
 * box.
 */
#include "ui/OptionCellView.h"

#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/CricleCheckBox.h"

#include <QHBoxLayout>
#include <QLabel>

OptionCellView::OptionCellView(QWidget* parent)
    : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 12, 16, 12);
    row->setSpacing(12);
    radioButton = new CricleCheckBox(this);
    radioButton->setFixedSize(24, 24);
    const QColor green = AppColors::fromHex(QStringLiteral("#2DAE72"));
    radioButton->setOnFillColor(green);
    radioButton->onTintColor = green;
    // Presses fall through the box to the row behind it; otherwise the box could switch itself and
    // disagree with the selected state held here.
    radioButton->setAttribute(Qt::WA_TransparentForMouseEvents);
    nameLabel = new QLabel(this);
    nameLabel->setWordWrap(true);
    nameLabel->setFont(AppFont::font(AppFont::Weight::medium, 20));
    row->addWidget(radioButton, 0, Qt::AlignVCenter);
    row->addWidget(nameLabel, 1);
}

void OptionCellView::setSelected(bool value)
{
    selected = value;
    radioButton->setOn(value, false, false);
}
