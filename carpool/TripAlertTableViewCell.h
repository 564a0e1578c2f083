#pragma once

#include "carpool/core/TripAlertsModel.h"
#include "ui/BaseTableViewCell.h"

#include <QPointer>
#include <optional>

class QLabel;
class QPushButton;

// One saved trip alert with its search and delete buttons. The buttons reach the
// delegate (a TripAlertTableViewCellDelegate) only while the row has data.
class TripAlertTableViewCell : public BaseTableViewCell {
    Q_OBJECT
public:
    explicit TripAlertTableViewCell(QWidget* parent = nullptr);

    QPointer<QLabel> signImage;
    QPointer<QLabel> sourceCityLabel;
    QPointer<QLabel> destinationCityLabel;
    QPointer<QPushButton> searchButton;
    QPointer<QPushButton> deleteButton;
    QPointer<QObject> delegate;
    std::optional<TripAlertsModel> cellData;

    void searchTrip();
    void deleteAlert();
};
