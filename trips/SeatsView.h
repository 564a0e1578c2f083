#pragma once

#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <functional>

class PaymentTypeView;

// The seat count of a new reservation, from 1 up to the screen's maximum, over the
// payment type row that the screen makes tappable.
class SeatsView : public QWidget {
    Q_OBJECT
public:
    explicit SeatsView(QWidget* parent = nullptr);

    QWidget* contentView = nullptr;
    PaymentTypeView* paymentView = nullptr;
    QLabel* seatsLabel = nullptr;
    QLabel* titleLabel = nullptr;
    QPushButton* plusButton = nullptr;
    QPushButton* minusButton = nullptr;
    int currentValue = 1;
    // Setting it leaves the count as it is.
    int maxSeatsCount = 1;
    // Told after each step that changed the count.
    std::function<void(int)> valueChanged;

    void incrementValue();
    void decrementValue();

private:
    void setupView();
};
