#pragma once

#include "tourism/core/TourGuideModel.h"
#include "ui/BaseTableViewCellWithIdentifier.h"

#include <QPointer>
#include <QStringList>

class ImageView;
class QLabel;
class QPushButton;
class TourGuideTableViewCellDelegate;

// One guide card: photo, name, rating, years, about text and up to three language icons.
class TourGuideTableViewCell : public BaseTableViewCellWithIdentifier {
    Q_OBJECT
public:
    explicit TourGuideTableViewCell(QWidget* parent = nullptr);

    QPointer<ImageView> guideImageView;
    QPointer<QLabel> guideNameLabel;
    QPointer<QLabel> guideTotalRateLabel;
    QPointer<QLabel> guideExperienceLabel;
    QPointer<QLabel> priceLabel;
    QPointer<QLabel> guideAboutLabel;
    QPointer<QPushButton> reserveButton;
    QPointer<QPushButton> programssButton;
    QPointer<ImageView> firstImageView;
    QPointer<ImageView> secondImageView;
    QPointer<ImageView> thirdImageView;
    TourGuideTableViewCellDelegate* delegate = nullptr;

    void prepareForReuse();
    void configure(const TourGuideModel& guide);
    void setTotalRate(double rate);
    void setImages(const QStringList& urls);

    // The about text shown: the bio without line breaks at either end.
    static QString aboutText(const std::optional<QString>& bio);

Q_SIGNALS:
    void tapped();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
