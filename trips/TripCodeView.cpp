/*
 * Adds one empty label to the section card, whose text the owning screen sets.
 */
#include "trips/TripCodeView.h"

#include "ui/AppFont.h"

TripCodeView::TripCodeView(QWidget* parent)
    : TripSectionCard(QStringLiteral("trip_code"), parent)
{
    tripCodeLabel = new QLabel(contentView);
    tripCodeLabel->setFont(AppFont::font(AppFont::Weight::medium, 18));
    body->addWidget(tripCodeLabel);
}
