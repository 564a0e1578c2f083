#include "ui/TwoColorVerticalView.h"

#include "ui/AppColors.h"

#include <QPainter>

TwoColorVerticalView::TwoColorVerticalView(QWidget* parent)
    : QWidget(parent)
    , topColor(AppColors::main())
    , bottomColor(AppColors::asset(QStringLiteral("background Color")).value_or(Qt::white))
{
}

void TwoColorVerticalView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(topBand(size()), topColor);
    p.fillRect(bottomBand(size()), bottomColor);
}
