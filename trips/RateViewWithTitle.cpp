/*
 * Lays out a white row with the stars first and a caption beside them, left without a rating or
 * text for the owner to fill.
 */
#include "trips/RateViewWithTitle.h"

#include "ui/AppColors.h"
#include "ui/AppFont.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

RateViewWithTitle::RateViewWithTitle(QWidget* parent)
    : QWidget(parent)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    contentView = new QWidget(this);
    contentView->setObjectName(QStringLiteral("rateRow"));
    contentView->setAttribute(Qt::WA_StyledBackground, true);
    // The id selector keeps the white on this widget; a bare rule would also reach the stars and
    // the caption.
    contentView->setStyleSheet(QStringLiteral("#rateRow { background: white; }"));
    outer->addWidget(contentView);
    auto* row = new QHBoxLayout(contentView);
    row->setContentsMargins(8, 4, 8, 4);
    rateView = new TripStarsView(contentView);
    // A starting size that an owner may replace: the review summary sets 20.
    rateView->starSize = 24;
    titleLabel = new QLabel(contentView);
    titleLabel->setFont(AppFont::font(AppFont::Weight::regular, 14));
    titleLabel->setStyleSheet(QStringLiteral("color: %1;").arg(AppColors::secondaryText().name()));
    row->addWidget(rateView);
    row->addWidget(titleLabel, 1);
}
