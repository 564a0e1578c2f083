#pragma once

#include "platform/PriceModel.h"
#include "trips/PassengerTableViewCellDelegate.h"

#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

// One passenger of a captain's trip: photo, name, rating, trips, the actions the
// captain may take on the reservation, and its bill rows.
class PassengerTableViewCell : public QWidget {
    Q_OBJECT
public:
    explicit PassengerTableViewCell(QWidget* parent = nullptr);

    QLabel* passengerPhoto = nullptr;
    QLabel* passengerNameLabel = nullptr;
    QLabel* totalRateLabel = nullptr;
    QLabel* tripsCountLabel = nullptr;
    QWidget* buttonsStackView = nullptr;
    QPushButton* acceptButton = nullptr;
    QPushButton* rejectButton = nullptr;
    QPushButton* rateButton = nullptr;
    QPushButton* callButton = nullptr;
    QPushButton* chatButton = nullptr;
    QVBoxLayout* billInfoStackView = nullptr;
    PassengerTableViewCellDelegate* delegate = nullptr;

    // The rows, with a dashed line above the last one.
    void configureBillInfo(const QList<PriceModel>& rows);
    void prepareForReuse();

private:
    void report(DriverActionOnPassenger action);
};
