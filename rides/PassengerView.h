#pragma once

#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;

// The passenger card of the captain's ride panel: photo, name, rating and trips, the
// trip's price and payment type, and the call and chat controls.
class PassengerView : public QWidget {
    Q_OBJECT
public:
    explicit PassengerView(QWidget* parent = nullptr);

    QWidget* contentView = nullptr;
    QLabel* passengerPhoto = nullptr;
    QLabel* passengerNameLabel = nullptr;
    QLabel* totalRateLabel = nullptr;
    QLabel* tripsCountLabel = nullptr;
    QLabel* tripPriceLabel = nullptr;
    QLabel* tripPaymentTypeLabel = nullptr;
    QLabel* tripPaymentTypeIcon = nullptr;
    QWidget* contactStackView = nullptr;
    QPushButton* callButton = nullptr;
    QPushButton* chatButton = nullptr;
    std::function<void()> onCallTapped = [] {};
    std::function<void()> onMessageTapped = [] {};

    void setPaymentType(bool isCash);
    void callDriver();
    void messageDriver();
};
