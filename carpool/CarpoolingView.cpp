/*
 * Builds a white rounded card with a title above a wrapping description. All the work happens in
 * the constructor: the outer widget is filled edge to edge by contentView, which holds both
 * labels, and the texts are looked up once there, so a later change of language does not reach an
 * existing card.
 */
#include "carpool/CarpoolingView.h"

#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/Localization.h"

#include <QLabel>
#include <QVBoxLayout>

CarpoolingView::CarpoolingView(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("carpoolingView"));
    // A QWidget subclass does not paint its style sheet background by itself; without this
    // attribute the white fill would be missing.
    setAttribute(Qt::WA_StyledBackground);
    // Selecting by object name keeps the background and the rounding off the labels inside.
    setStyleSheet(QStringLiteral("#carpoolingView, #carpoolingContent { background: white; "
                                 "border-radius: 10px; }"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    contentView = new QWidget(this);
    contentView->setObjectName(QStringLiteral("carpoolingContent"));
    contentView->setAttribute(Qt::WA_StyledBackground);
    outer->addWidget(contentView);
    auto* column = new QVBoxLayout(contentView);
    column->setContentsMargins(14, 12, 14, 12);
    column->setSpacing(4);
    titleLabel = new QLabel(L(QStringLiteral("create_car_pooling_trip_title")), contentView);
    titleLabel->setFont(AppFont::font(AppFont::Weight::bold, 16));
    titleLabel->setStyleSheet(QStringLiteral("color: %1;").arg(AppColors::navy().name()));
    column->addWidget(titleLabel);
    descLabel = new QLabel(L(QStringLiteral("share_trip_cost")), contentView);
    descLabel->setWordWrap(true);
    descLabel->setFont(AppFont::font(AppFont::Weight::regular, 13));
    descLabel->setStyleSheet(QStringLiteral("color: %1;").arg(AppColors::secondaryText().name()));
    column->addWidget(descLabel);
}
