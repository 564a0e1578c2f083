#pragma once

#include "app/BasePopupVC.h"
#include "carpool/core/PrebookingAndCarboolingTripsModel.h"
#include "prebook/core/PrebookingTripTypeEnum.h"
#include "prebook/core/PreboookingRequestModel.h"
#include "ui/DonePopupVCDelegate.h"

#include <QPointer>
#include <QVariantMap>
#include <memory>
#include <optional>

class QPushButton;
class TripTypeView;

// The popup that ends a route search: join one of the carpool trips found, publish a
// prebooked full-car trip, or leave a trip alert when no carpool runs on the route.
class ChooseTripTypeVC : public BasePopupVC, public DonePopupVCDelegate {
    Q_OBJECT
public:
    ChooseTripTypeVC(const PrebookingAndCarboolingTripsModel& response,
        std::shared_ptr<PreboookingRequestModel> request);

    QPointer<TripTypeView> carpollingView;
    QPointer<TripTypeView> prebookingView;
    QPointer<QPushButton> bookButton;
    const std::shared_ptr<PreboookingRequestModel> request;
    const PrebookingAndCarboolingTripsModel response;
    std::optional<PrebookingTripTypeEnum> selectedType;

    void bookTrip();
    void selectOption(TripTypeView* view);
    void updateBookButton();
    void setBookButton(bool enabled, const QString& titleKey);
    // The carpool list's search parameters, from the request.
    QVariantMap carpoolSearchParameters() const;

    // DonePopupVCDelegate: the done popup's button.
    void didTapDoneButton(DoneTypes type) override;

protected:
    void viewDidLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addPrebookingTrip();
    void createTripAlert();
    void openCarpoolList();
    void trackResultViewed() const;
    // The first screen of the chain this popup was presented in.
    ViewController* presentationRoot() const;
    bool hasCarpoolTrips() const;
};
