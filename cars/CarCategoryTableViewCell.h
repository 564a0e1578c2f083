#pragma once

#include "rides/core/CarCategoryWithCostModel.h"

#include <QWidget>

class ImageView;
class QLabel;

// One fare row of the fare picker: the category's image and name, its fare and, with a
// discount, the struck-through fare before it. The row shows no travel time.
class CarCategoryTableViewCell : public QWidget {
    Q_OBJECT
public:
    static constexpr int rowHeight = 100;

    explicit CarCategoryTableViewCell(QWidget* parent = nullptr);

    QLabel* carCategoryNameLabel = nullptr;
    ImageView* carCategoryImageView = nullptr;
    QLabel* minutesLabel = nullptr;
    QWidget* roundedView = nullptr;
    QLabel* carCategoryCostLabel = nullptr;
    QLabel* carCategoryCostWithoutDiscountLabel = nullptr;

    void configure(const CarCategoryWithCostModel& category);
    // The card shadow of the chosen row, or none.
    void setChosen(bool chosen);
    bool isChosen() const { return chosen; }

    // The localized "%0.2f_SAR" filled with the amount, two decimals, Western digits.
    static QString fareText(double amount);

private:
    bool chosen = false;
};
