/*
 * Draws one tab as a centred title over a 3 px underline; setSelected keeps the stored flag and
 * the underline's visibility in step.
 */
#include "trips/MyRidesCollectionViewCell.h"

#include "ui/AppColors.h"
#include "ui/AppFont.h"

#include <QVBoxLayout>

MyRidesCollectionViewCell::MyRidesCollectionViewCell(QWidget* parent)
    : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    tabNameLabel = new QLabel(this);
    tabNameLabel->setAlignment(Qt::AlignCenter);
    tabNameLabel->setFont(AppFont::font(AppFont::Weight::medium, 16));
    tabNameLabel->setStyleSheet(QStringLiteral("color: %1;").arg(AppColors::navy().name()));
    underLineView = new QWidget(this);
    underLineView->setFixedHeight(3);
    // Has Qt paint the style sheet's background on this bare QWidget.
    underLineView->setAttribute(Qt::WA_StyledBackground, true);
    underLineView->setStyleSheet(
        QStringLiteral("background: %1; border-radius: 1px;").arg(AppColors::main().name()));
    column->addWidget(tabNameLabel, 1);
    column->addWidget(underLineView);
    // Goes through the setter so that flag and underline start out agreeing; underLineView must
    // exist by now.
    setSelected(false);
}

void MyRidesCollectionViewCell::setSelected(bool isSelected)
{
    selected = isSelected;
    underLineView->setVisible(isSelected);
}
