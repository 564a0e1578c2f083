#pragma once

#include "tourism/core/TourismRouteModel.h"
#include "trips/core/PlaceTableViewCellDelegate.h"

#include "ui/KVXCheckBox.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

// The row of a tourism place: picture, name, description, price, a check box that
// mirrors the row's selection, and a map button.
class PlaceCell : public QWidget {
    Q_OBJECT
public:
    explicit PlaceCell(QWidget* parent = nullptr);

    QLabel* placeImageView = nullptr;
    QLabel* placeNameLabel = nullptr;
    QLabel* placeDescLabel = nullptr;
    QLabel* placePriceLabel = nullptr;
    KVXCheckBox* radioCheckBox = nullptr;
    QPushButton* mapButton = nullptr;
    PlaceTableViewCellDelegate* delegate = nullptr;

    bool isSelected() const { return selected; }
    // The check box follows, without telling anyone.
    void setSelected(bool on);
    // Names and description by layout direction (no fallback), the floored price,
    // the check box hidden when the place says so.
    void configure(const TourismRouteModel& place);
    // "%.2f SAR" floored to two decimals.
    static QString priceText(double price);

    void didTapOnMap();

private:
    bool selected = false;
};
