/*
 * Shows the two results of a route search as tappable cards and acts on the chosen one. A tap
 * reaches selectOption() through the event filter, which stores the type in selectedType and
 * refreshes the button; bookTrip() then branches on that same type. Booking and alert requests end
 * in a done popup that reports back to didTapDoneButton(), while the carpool list is opened by a
 * notification. Both of those exits first dismiss the whole chain of presented screens from its
 * root.
 */
#include "carpool/ChooseTripTypeVC.h"

#include "app/Coordinator.h"
#include "app/core/AnalyticsManager.h"
#include "app/core/AppNotificationNames.h"
#include "carpool/TripTypeView.h"
#include "net/PrebookingTripRoutes.h"
#include "net/ReplyHandling.h"
#include "platform/NotificationCenter.h"
#include "platform/uikit/TouchTargets.h"
#include "rides/core/WaitingTripModel.h"
#include "trips/core/TripDetailsCodableModel.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/Localization.h"
#include "ui/Toast.h"
#include "ui/ViewStyle.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// The request must not be null: the booking, alert and list methods read through it without a
// check. It is shared with the caller, while the response is copied.
ChooseTripTypeVC::ChooseTripTypeVC(const PrebookingAndCarboolingTripsModel& response,
    std::shared_ptr<PreboookingRequestModel> request)
    : request(std::move(request))
    , response(response)
{
}

void ChooseTripTypeVC::viewDidLoad()
{
    BasePopupVC::viewDidLoad();
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(16, 16, 16, 24);
    outer->addStretch(1);
    auto* card = new QWidget;
    card->setObjectName(QStringLiteral("choiceCard"));
    card->setAttribute(Qt::WA_StyledBackground, true);
    card->setStyleSheet(QStringLiteral("#choiceCard { background: white; border-radius: 16px; }"));
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(16, 20, 16, 16);
    layout->setSpacing(14);

    carpollingView = new TripTypeView;
    prebookingView = new TripTypeView;
    for (TripTypeView* option : { carpollingView.data(), prebookingView.data() }) {
        option->setMinimumHeight(120);
        layout->addWidget(option);
    }
    bookButton = new QPushButton;
    bookButton->setMinimumHeight(50);
    bookButton->setFont(AppFont::font(AppFont::Weight::medium, 17));
    bookButton->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: white; border: none; "
                       "border-radius: 12px; }")
            .arg(AppColors::main().name()));
    connect(bookButton, &QPushButton::clicked, this, [this] { bookTrip(); });
    layout->addWidget(bookButton);
    outer->addWidget(card);

    bookButton->setText(L(QStringLiteral("reserve_trip_button")));
    // The types are set before configure() runs, so each card is configured with its data in
    // place.
    carpollingView->tripType
        = PrebookingTripTypeEnum::carpooling(response.carPoolingSearchResponse);
    prebookingView->tripType = PrebookingTripTypeEnum::prebooking(response.prebookingTrip);
    carpollingView->configure();
    prebookingView->configure();
    trackResultViewed();
    for (TripTypeView* option : { carpollingView.data(), prebookingView.data() }) {
        option->setAttribute(Qt::WA_Hover, true);
        option->setCursor(Qt::PointingHandCursor);
        // A control a finger and a screen reader press (its press is the tap below).
        TouchTargets::setTappable(option);
        // The cards have no click signal connected here; their mouse releases arrive in
        // eventFilter().
        option->installEventFilter(this);
    }
    // No card is preselected, so the popup opens with the button disabled and at half opacity.
    selectedType.reset();
    updateBookButton();
}

// A release on a card selects it and is consumed, so the card does not handle it as well. Other
// events go on to the base class.
bool ChooseTripTypeVC::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (auto* option = qobject_cast<TripTypeView*>(watched)) {
            selectOption(option);
            return true;
        }
    }
    return BasePopupVC::eventFilter(watched, event);
}

// Sends one event for both results: a missing result adds no properties, and with neither present
// the event still goes out with an empty map.
void ChooseTripTypeVC::trackResultViewed() const
{
    QVariantMap properties;
    if (response.carPoolingSearchResponse)
        properties = response.carPoolingSearchResponse->analyticsProperties();
    if (response.prebookingTrip)
        properties = AnalyticsManager::mergeProperties(
            properties, response.prebookingTrip->analyticsProperties());
    AnalyticsManager::trackWithUser(AnalyticsEvent::rideSearchResultViewed, properties);
}

// A missing summary, a missing count and a count of 0 all mean no trips; a count of 3 gives true.
bool ChooseTripTypeVC::hasCarpoolTrips() const
{
    const std::optional<CarPoolingSearchResponse>& summary = response.carPoolingSearchResponse;
    return summary && summary->tripsCount && *summary->tripsCount != 0;
}

// Keeps the button's caption in step with what bookTrip() will do, so change the two together. No
// choice disables it; prebooking, or carpooling with 3 trips found, offers the reservation;
// carpooling with 0 trips offers the trip alert.
void ChooseTripTypeVC::updateBookButton()
{
    if (!selectedType) {
        setBookButton(false, QStringLiteral("reserve_trip_button"));
        return;
    }
    if (selectedType->kind() == PrebookingTripTypeEnum::Case::prebooking || hasCarpoolTrips()) {
        setBookButton(true, QStringLiteral("reserve_trip_button"));
        return;
    }
    setBookButton(true, QStringLiteral("create_trip_alert"));
}

void ChooseTripTypeVC::setBookButton(bool enabled, const QString& titleKey)
{
    // The pointer is null until viewDidLoad() has made the button.
    if (!bookButton)
        return;
    bookButton->setEnabled(enabled);
    // A widget has one graphics effect, so the one made on the first call is found and reused on
    // later ones. The button owns it.
    auto* alpha = qobject_cast<QGraphicsOpacityEffect*>(bookButton->graphicsEffect());
    if (!alpha) {
        alpha = new QGraphicsOpacityEffect(bookButton);
        bookButton->setGraphicsEffect(alpha);
    }
    alpha->setOpacity(enabled ? 1.0 : 0.5);
    bookButton->setText(L(titleKey));
}

// A card without a type is ignored and the earlier choice stays. Otherwise the choice is stored
// first, since updateBookButton() reads it, and then the shadow moves to the tapped card.
void ChooseTripTypeVC::selectOption(TripTypeView* view)
{
    if (!view || !view->tripType)
        return;
    selectedType = view->tripType;
    updateBookButton();
    TripTypeView* other = view == carpollingView ? prebookingView.data() : carpollingView.data();
    if (view->contentView)
        ViewStyle::of(view->contentView)->addCardShadow();
    // Taking the shadow off the other card leaves a single card marked as chosen.
    if (other && other->contentView) {
        ViewStyle* style = ViewStyle::of(other->contentView);
        style->setShadowColor(QColor(Qt::transparent));
        style->setShadowOpacity(0);
    }
}

// Splits the carpool choice by hasCarpoolTrips(): trips found open the list, none leaves an alert
// for the route.
void ChooseTripTypeVC::bookTrip()
{
    // A disabled button emits no clicks, so this guards direct calls of this public method.
    if (!selectedType) {
        // Queued, so the toast appears after the current handler has returned. With this as
        // context, the call is dropped if the popup is deleted first.
        QMetaObject::invokeMethod(
            this,
            [] { showToast(ToastTheme::error, QString(), L(QStringLiteral("choose_trip_type"))); },
            Qt::QueuedConnection);
        return;
    }
    if (selectedType->kind() == PrebookingTripTypeEnum::Case::prebooking)
        addPrebookingTrip();
    else if (hasCarpoolTrips())
        openCarpoolList();
    else
        createTripAlert();
}

// Sends the request as a prebooked trip. The booking is tracked only if the reply reads as a trip,
// but the done popup is shown for every successful reply.
void ChooseTripTypeVC::addPrebookingTrip()
{
    showLoader();
    requestModel<TripDetailsCodableModel>(
        PrebookingTripRoutes::addPrebookingTrip(request->parameters()), this,
        [this](const AnyModel& reply) {
            // The loader goes away before anything else on both paths, so it does not stay over
            // the done popup or the error.
            dismissLoader();
            if (const std::optional<TripDetailsCodableModel> trip
                = reply.as<TripDetailsCodableModel>())
                AnalyticsManager::track(
                    AnalyticsEvent::rideBooked, trip->analyticsProperties(false));
            // Passing this makes the popup's button call didTapDoneButton() with the same type.
            Coordinator::showDonePopup(DoneTypes::prebooking_trip_created_done, this);
        },
        [this](const CustomAPIError& error) {
            dismissLoader();
            showErrorWithMessage(error.message());
        });
}

// Uses the same four coordinates as carpoolSearchParameters(). One that is unset is sent as 0.0,
// so the body has all four keys in every case.
void ChooseTripTypeVC::createTripAlert()
{
    showLoader();
    const Parameters body {
        { QStringLiteral("FromLatitude"), request->userLocationLat.value_or(0.0) },
        { QStringLiteral("FromLongitude"), request->userLocationLong.value_or(0.0) },
        { QStringLiteral("ToLatitude"), request->destinationLocationLat.value_or(0.0) },
        { QStringLiteral("ToLongitude"), request->destinationLocationLong.value_or(0.0) },
    };
    // The alert's record is not read: only success counts.
    requestModel<WaitingTripModel>(
        PrebookingTripRoutes::AddWaitingTrip(body), this,
        [this](const AnyModel&) {
            dismissLoader();
            Coordinator::showDonePopup(DoneTypes::trip_alert_created, this);
        },
        [this](const CustomAPIError& error) {
            dismissLoader();
            showErrorWithMessage(error.message());
        });
}

// An unset start date becomes an empty string instead of a missing key, and Page is 0 on every
// call.
QVariantMap ChooseTripTypeVC::carpoolSearchParameters() const
{
    return {
        { QStringLiteral("FromLatitude"), request->userLocationLat.value_or(0.0) },
        { QStringLiteral("FromLongitude"), request->userLocationLong.value_or(0.0) },
        { QStringLiteral("ToLatitude"), request->destinationLocationLat.value_or(0.0) },
        { QStringLiteral("ToLongitude"), request->destinationLocationLong.value_or(0.0) },
        { QStringLiteral("StartDate"), request->startDateTimeString.value_or(QString()) },
        { QStringLiteral("Page"), 0 },
    };
}

// Climbs from presenter to presenter. If A presented B and B presented this popup, the result is
// A; it is null when nothing presented the popup.
ViewController* ChooseTripTypeVC::presentationRoot() const
{
    ViewController* root = presentingViewController();
    while (root && root->presentingViewController())
        root = root->presentingViewController();
    return root;
}

void ChooseTripTypeVC::openCarpoolList()
{
    ViewController* root = presentationRoot();
    if (!root)
        return;
    // Built before the dismissal and captured by value, because the popup may be deleted by the
    // time the completion runs; the lambda must not use this.
    const QVariantMap search = carpoolSearchParameters();
    // Dismissing from the root takes down everything presented above it. The notification is
    // posted in the completion, so its receivers act once those screens are gone.
    root->dismiss(true, [search] {
        NotificationCenter::shared().post(AppNotificationNames::findCarpoolingTrip, search);
    });
}

// The refresh is posted before the root is looked up, so it goes out even when there is nothing to
// dismiss.
void ChooseTripTypeVC::didTapDoneButton(DoneTypes type)
{
    NotificationCenter::shared().post(
        AppNotificationNames::refreshPrebookingForPassengerNotification);
    ViewController* root = presentationRoot();
    if (!root)
        return;
    // Captures the type alone, since this popup is among the screens being dismissed. Done types
    // other than these two post nothing more.
    root->dismiss(true, [type] {
        if (type == DoneTypes::trip_alert_created)
            NotificationCenter::shared().post(AppNotificationNames::tripAlertDone);
        else if (type == DoneTypes::prebooking_trip_created_done)
            NotificationCenter::shared().post(AppNotificationNames::prebookCreatedDone);
    });
}
