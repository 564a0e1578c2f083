/*
 * Lays out a row of an image, two city labels and two buttons, and passes each button's click to
 * the delegate together with the row's alert.
 */
#include "carpool/TripAlertTableViewCell.h"

#include "carpool/TripAlertTableViewCellDelegate.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

TripAlertTableViewCell::TripAlertTableViewCell(QWidget* parent)
    : BaseTableViewCell(parent)
{
    signImage = new QLabel(this);
    sourceCityLabel = new QLabel(this);
    destinationCityLabel = new QLabel(this);
    searchButton = new QPushButton(this);
    deleteButton = new QPushButton(this);
    auto* row = new QHBoxLayout(this);
    row->addWidget(signImage);
    // Equal stretch lets the two city labels share the spare width.
    row->addWidget(sourceCityLabel, 1);
    row->addWidget(destinationCityLabel, 1);
    row->addWidget(searchButton);
    row->addWidget(deleteButton);
    connect(searchButton, &QPushButton::clicked, this, [this] { searchTrip(); });
    connect(deleteButton, &QPushButton::clicked, this, [this] { deleteAlert(); });
}

void TripAlertTableViewCell::searchTrip()
{
    // The delegate is stored as a QObject so that the pointer clears itself when it dies; the cast
    // yields null for that and for an object without the interface.
    auto* target = dynamic_cast<TripAlertTableViewCellDelegate*>(delegate.data());
    if (cellData && target)
        target->didTapSearchTrip(*cellData);
}

void TripAlertTableViewCell::deleteAlert()
{
    auto* target = dynamic_cast<TripAlertTableViewCellDelegate*>(delegate.data());
    // The alert is a reference into this cell, so copy it before resetting cellData.
    if (cellData && target)
        target->didTapDeleteAlert(*cellData, this);
}
