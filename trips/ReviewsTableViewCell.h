#pragma once

#include "trips/core/RateModelCodable.h"
#include "ui/BaseTableViewCell.h"

#include <QLabel>

class ImageView;
class MainRateView;

// One review: the reviewer's photo and name, the stars given and the comment.
class ReviewsTableViewCell : public BaseTableViewCell {
    Q_OBJECT
public:
    explicit ReviewsTableViewCell(QWidget* parent = nullptr);

    ImageView* userImage = nullptr;
    QLabel* userNameLabel = nullptr;
    MainRateView* rateView = nullptr;
    QLabel* commentLabel = nullptr;

    void configure(const RateModelCodable& review);
};
