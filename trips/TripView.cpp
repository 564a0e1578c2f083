/*
 * Lays out eight empty labels in a rounded white block when constructed; the embedder then sets
 * texts and picture through the public pointers. The car and the price share the first row, each
 * time stands beside its caption in the next two, and the date runs along the bottom.
 */
#include "trips/TripView.h"

#include <QGridLayout>
#include <QVBoxLayout>

TripView::TripView(QWidget* parent)
    : QWidget(parent)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(16, 6, 16, 6);
    contentView = new QWidget(this);
    contentView->setObjectName(QStringLiteral("tripViewContent"));
    contentView->setAttribute(Qt::WA_StyledBackground, true);
    // The selector matches the object name set above, so the two must change together; it also
    // keeps this background off the labels inside.
    contentView->setStyleSheet(
        QStringLiteral("#tripViewContent { background: white; border-radius: 12px; }"));
    outer->addWidget(contentView);
    auto* grid = new QGridLayout(contentView);
    carImageView = new QLabel(contentView);
    carNameLabel = new QLabel(contentView);
    tripPriceLabel = new QLabel(contentView);
    pickupTimeLabel = new QLabel(contentView);
    pickupCaptionLabel = new QLabel(contentView);
    dropOffTimeLabel = new QLabel(contentView);
    dropOffCaptionLabel = new QLabel(contentView);
    DateLabel = new QLabel(contentView);
    grid->addWidget(carImageView, 0, 0);
    grid->addWidget(carNameLabel, 0, 1);
    grid->addWidget(tripPriceLabel, 0, 2);
    grid->addWidget(pickupTimeLabel, 1, 0);
    grid->addWidget(pickupCaptionLabel, 1, 1, 1, 2);
    grid->addWidget(dropOffTimeLabel, 2, 0);
    grid->addWidget(dropOffCaptionLabel, 2, 1, 1, 2);
    grid->addWidget(DateLabel, 3, 0, 1, 3);
    // Only the middle column stretches, so spare width goes to the car name and the captions while
    // the image and the price keep to the edges.
    grid->setColumnStretch(1, 1);
}
