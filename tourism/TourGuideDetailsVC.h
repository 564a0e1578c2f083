/*
 * Declares a screen that is its presenter's delegate: it asks the presenter to load and to
 * reserve, and gets places, a request or an error back through the overrides. The child widgets
 * are held as QPointers, which become null when Qt deletes a widget.
 */
#pragma once

#include "app/ViewControllerWithTitle.h"
#include "tourism/core/TourGuideDetailsPresenter.h"
#include "tourism/core/TourGuideDetailsPresenterDelegate.h"

#include <QPointer>

class ImageView;
class QLabel;
class QPushButton;
class ReadMoreLabel;
class TripCarView;
class TripInstructionView;
class TripProgramView;

// A tour guide's details for an area: his profile, car, preferences and the places of
// his programme there, from which the passenger picks the tour's stops.
class TourGuideDetailsVC : public ViewControllerWithTitle,
                           public TourGuideDetailsPresenterDelegate {
    Q_OBJECT
public:
    TourGuideDetailsVC(TourGuideDetailsPresenter* presenter, const QString& titleKey);

    TourGuideDetailsPresenter* presenter() const { return guidePresenter; }

    // The profile header.
    QPointer<QLabel> titleLabel;
    // Falls back to the placeholder picture when the guide has no photo.
    QPointer<ImageView> guideImageView;
    QPointer<QLabel> guideNameLabel;
    QPointer<QLabel> guideTotalRateLabel;
    QPointer<QLabel> guideExperienceLabel;
    QPointer<QLabel> priceLabel;
    QPointer<ReadMoreLabel> guideAboutLabel;
    // This and the next two show the guide's first three languages, in list order.
    QPointer<ImageView> firstImageView;
    QPointer<ImageView> secondImageView;
    QPointer<ImageView> thirdImageView;
    QPointer<TripCarView> tripCarView;
    QPointer<TripInstructionView> tripInstructionView;
    // The rows selected in its table are what resrverTrip sends to the presenter.
    QPointer<TripProgramView> tripProgramView;
    QPointer<QPushButton> reserveButton;

    // Needs the widgets made by buildHeader.
    void configureHeader(const TourGuideModel& guide);
    // The reserve button.
    void resrverTrip();

    // TourGuideDetailsPresenterDelegate
    void placesLoaded(const QList<TourismRouteModel>& places) override;
    void openPickup(const std::shared_ptr<TourTripRequest>& request) override;
    void showApiError(const CustomAPIError& error) override;

protected:
    void viewDidLoad() override;

private:
    void buildHeader(QWidget* parent, class QVBoxLayout* column);

    // Used without a null check, so it must be set and must outlive its use by this screen.
    TourGuideDetailsPresenter* guidePresenter;
};
