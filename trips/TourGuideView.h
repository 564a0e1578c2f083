#pragma once

#include <QLabel>
#include <QStringList>
#include <QWidget>

class ImageView;
class ReadMoreLabel;

// A tour guide's profile card: photo, name, rating, experience, price, about text and
// up to three language icons. The trip details and the tourism screens fill it.
class TourGuideView : public QWidget {
    Q_OBJECT
public:
    explicit TourGuideView(QWidget* parent = nullptr);

    QWidget* contentView = nullptr;
    QLabel* titleLabel = nullptr;
    ImageView* guideImageView = nullptr;
    QLabel* guideNameLabel = nullptr;
    QLabel* guideTotalRateLabel = nullptr;
    QLabel* guideExperienceLabel = nullptr;
    QLabel* priceLabel = nullptr;
    ReadMoreLabel* guideAboutLabel = nullptr;
    ImageView* firstImageView = nullptr;
    ImageView* secondImageView = nullptr;
    ImageView* thirdImageView = nullptr;

    // "%0.1f" above 0, the localized "no_rate" otherwise.
    void setTotalRate(double rate);
    // The first three addresses into the three icons, each then shown.
    void setImages(const QStringList& urls);
};
