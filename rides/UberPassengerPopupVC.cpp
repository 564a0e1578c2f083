/*
 * Builds the captain's ride panel and switches its main button, countdown and cancel button to
 * suit the trip. The panel does not move the trip on by itself: changeTripStatus turns a tap into
 * a request to the owner's callback, and the new state comes back through configureForStatus,
 * which sets the fields that decide what the next tap asks for. startWaitTimer runs the countdown
 * separately, and its end unlocks the cancel button. The widgets are created in viewDidLoad, so
 * the methods that touch them need the view to be loaded first.
 */
#include "rides/UberPassengerPopupVC.h"

#include "app/core/AppConstants.h"
#include "platform/uikit/ImageAssets.h"
#include "rides/PassengerView.h"
#include "rides/RideDistanceText.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/Localization.h"
#include "ui/TimerView.h"
#include "ui/ViewStyle.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Returns the widget's opacity effect and installs one at full opacity if there is none. A widget
// holds a single graphics effect and setGraphicsEffect deletes the previous one, so a widget that
// carries another kind of effect would lose it here.
QGraphicsOpacityEffect* opacityOf(QWidget* widget)
{
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(widget->graphicsEffect());
    if (!effect) {
        effect = new QGraphicsOpacityEffect(widget);
        effect->setOpacity(1);
        widget->setGraphicsEffect(effect);
    }
    return effect;
}

QLabel* captionLabel(QWidget* parent, const QString& icon)
{
    auto* label = new QLabel(parent);
    label->setFont(AppFont::font(AppFont::Weight::regular, 13));
    label->setStyleSheet(QStringLiteral("color: %1;").arg(AppColors::navy().name()));
    label->setToolTip(icon);
    return label;
}

} // namespace

UberPassengerPopupVC::UberPassengerPopupVC() = default;

// Falls back to 0 when the metadata, the settings or the value itself is absent; a wait of 0
// minutes is over at the moment of arrival.
int UberPassengerPopupVC::waitMinutes()
{
    const std::optional<MetaDataModel>& metadata = AppConstants::shared().appMetaData;
    if (!metadata)
        return 0;
    const std::optional<ApplicationSettings> settings = metadata->currentApplicationSettings();
    return settings ? int(settings->captinWatingTimeAfterArrivalInMinutes.value_or(0)) : 0;
}

void UberPassengerPopupVC::viewDidLoad()
{
    ScreenBase::viewDidLoad();
    QWidget* root = view();
    root->setAttribute(Qt::WA_TranslucentBackground);
    root->setStyleSheet(QStringLiteral("background: transparent;"));
    auto* outer = new QVBoxLayout(root);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    hintView = new QWidget(root);
    ViewStyle* hint = ViewStyle::of(hintView);
    hint->setBackgroundColor(AppColors::main());
    hint->setCornerRadius(14);
    hintView->setMinimumHeight(46); // two lines when the figures are long
    auto* hintRow = new QHBoxLayout(hintView);
    hintRow->setContentsMargins(14, 4, 14, 4);
    distanceAndTimeLabel = new QLabel(hintView);
    distanceAndTimeLabel->setTextFormat(Qt::RichText);
    distanceAndTimeLabel->setWordWrap(true);
    distanceAndTimeLabel->setFont(AppFont::font(AppFont::Weight::regular, 14));
    distanceAndTimeLabel->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    hintRow->addWidget(distanceAndTimeLabel, 1);
    auto* hintBox = new QHBoxLayout;
    hintBox->setContentsMargins(16, 0, 16, 4);
    hintBox->addWidget(hintView);
    outer->addLayout(hintBox);

    topView = new QWidget(root);
    ViewStyle* card = ViewStyle::of(topView);
    card->setBackgroundColor(AppColors::background());
    card->setCornerRadius(18);
    card->addCardShadow();
    auto* column = new QVBoxLayout(topView);
    column->setContentsMargins(12, 10, 12, 10);
    column->setSpacing(6);
    passengerView = new PassengerView(topView);
    column->addWidget(passengerView);

    auto* captions = new QVBoxLayout;
    // The two track buttons sit a finger apart, so that each keeps a whole square.
    captions->setSpacing(16);
    const QString trackStyle = QStringLiteral(
        "QPushButton { background: white; border: 1px solid #E2E8F0; border-radius: 14px; }");
    // Builds one caption row and stores its label and button in the given members. The references
    // are used only while viewDidLoad runs; the click handler outlives it and therefore copies
    // tag.
    auto captionRow
        = [&](QPointer<QLabel>& label, QPointer<QPushButton>& track, int tag, const QString& icon) {
              auto* line = new QHBoxLayout;
              auto* pin = new QLabel(topView);
              pin->setPixmap(ImageAssets::pixmap(icon, { 16, 16 }));
              label = captionLabel(topView, icon);
              track = new QPushButton(topView);
              track->setIcon(ImageAssets::icon(QStringLiteral("destination_location")));
              track->setFixedSize(28, 28);
              track->setStyleSheet(trackStyle);
              track->setProperty("tag", tag);
              connect(track, &QPushButton::clicked, this, [this, tag] { trackTrip(tag); });
              line->addWidget(pin);
              line->addWidget(label, 1);
              line->addWidget(track);
              captions->addLayout(line);
          };
    captionRow(fromCaptainLabel, trackPickupButton, 1, QStringLiteral("source_location"));
    captionRow(toCaptainLabel, trackDestinationButton, 2, QStringLiteral("destination_location"));
    trackPickupButton->setAccessibleName(L(QStringLiteral("track_pickup")));
    trackDestinationButton->setAccessibleName(L(QStringLiteral("track_destination")));
    column->addLayout(captions);

    timerView = new TimerView(topView);
    timerView->hide();
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    startOrFinishOrArrivedTripButton = new QPushButton(topView);
    startOrFinishOrArrivedTripButton->setMinimumHeight(44);
    startOrFinishOrArrivedTripButton->setFont(AppFont::font(AppFont::Weight::semiBold, 15));
    startOrFinishOrArrivedTripButton->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: white; border-radius: 12px; }")
            .arg(AppColors::main().name()));
    cancelButton = new QPushButton(topView);
    cancelButton->setMinimumHeight(44);
    cancelButton->setFont(AppFont::font(AppFont::Weight::semiBold, 15));
    cancelButton->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; "
                                               "border-radius: 12px; padding: 0 12px; }")
                                    .arg(AppColors::negative().name()));
    cancelButton->hide();
    buttons->addWidget(timerView);
    buttons->addWidget(startOrFinishOrArrivedTripButton, 1);
    buttons->addWidget(cancelButton);
    column->addLayout(buttons);
    // Takes up the spare height inside the card, so the rows stay together at its top when the
    // panel is taller than they need.
    column->addStretch(1);
    outer->addWidget(topView, 1);

    connect(startOrFinishOrArrivedTripButton, &QPushButton::clicked, this,
        &UberPassengerPopupVC::changeTripStatus);
    connect(cancelButton, &QPushButton::clicked, this, &UberPassengerPopupVC::cancel);

    cancelButton->setText(L(QStringLiteral("cancel_trip_Button_title")));
    // Starts the reveal delay with zero figures, so the hint appears after hintDelayMs even if no
    // real figures have come by then.
    showDistanceAndTime(0, 0, 0);
    passengerView->contactStackView->show();
    // These callbacks are plain std::function objects, which Qt does not disconnect when the panel
    // is destroyed, so they check a guarded pointer before using it.
    QPointer<UberPassengerPopupVC> self(this);
    passengerView->onCallTapped = [self] {
        if (self)
            self->onCallPassenger();
    };
    passengerView->onMessageTapped = [self] {
        if (self)
            self->onMessagePassenger();
    };
    // Zero opacity makes the hint invisible but keeps its place in the layout, so the card below
    // does not jump when the hint appears.
    opacityOf(hintView)->setOpacity(0);
    startOrFinishOrArrivedTripButton->setText(L(QStringLiteral("arrived_to_pickup")));
}

double UberPassengerPopupVC::hintAlpha() const
{
    return opacityOf(hintView)->opacity();
}

// Reads 1 until setCancelUsable first dims the button, even while the button is hidden: opacity
// and visibility are separate here.
double UberPassengerPopupVC::cancelAlpha() const
{
    return opacityOf(cancelButton)->opacity();
}

// Shows the button in both cases: while the wait runs it is visible but half transparent and takes
// no clicks. Hiding it again is left to configureForStatus.
void UberPassengerPopupVC::setCancelUsable(bool usable)
{
    cancelButton->show();
    cancelButton->setEnabled(usable);
    opacityOf(cancelButton)->setOpacity(usable ? 1.0 : 0.5);
}

// Sets the buttons for the trip's state and records it for changeTripStatus. For a known status
// other than pending and started only the recorded state changes; the buttons keep their look and
// a tap on the main one does nothing. The countdown after arrival is not started here but by
// startWaitTimer.
void UberPassengerPopupVC::configureForStatus(
    qint64 status, bool isArrived, const std::optional<QDateTime>& arrivedDate)
{
    // An unknown raw value leaves the panel as it was, including the arrival flag.
    const std::optional<TripStatuses> known = TripStatuses::fromRawValue(status);
    if (!known)
        return;
    isArrivedToLocation = isArrived;
    if (*known == TripStatuses::pending) {
        tripStatus = TripStatuses::pending;
        if (!isArrived) {
            startOrFinishOrArrivedTripButton->setText(L(QStringLiteral("arrived_to_pickup")));
            cancelButton->hide();
            return;
        }
        startOrFinishOrArrivedTripButton->setText(L(QStringLiteral("start_trip_button")));
        const QDateTime now = Clock::shared().currentDateTime();
        // The wait counts as over when its end has been reached or no arrival time is known. With
        // arrival at 10:00 and a wait of 5 minutes, cancel is locked at 10:03 and usable from
        // 10:05 on. This is decided once per call; waitTimerFinished unlocks the button if the
        // wait ends later.
        const bool over = !arrivedDate || arrivedDate->addSecs(qint64(waitMinutes()) * 60) <= now;
        setCancelUsable(over);
        return;
    }
    tripStatus = *known;
    if (*known == TripStatuses::started) {
        startOrFinishOrArrivedTripButton->setText(L(QStringLiteral("finish_trip_button")));
        cancelButton->hide();
        // A fresh view stops the running countdown: the wait is over once the trip starts.
        timerView->start(Clock::shared().currentDateTime(), 0, {});
        timerView->hide();
    }
}

// Counts from the arrival time rather than from the call, so a panel opened in the middle of the
// wait is given the same starting point. Without an arrival time there is nothing to count and the
// timer is hidden.
void UberPassengerPopupVC::startWaitTimer(const std::optional<QDateTime>& arrivedDate)
{
    if (!arrivedDate) {
        timerView->hide();
        return;
    }
    timerView->show();
    QPointer<UberPassengerPopupVC> self(this);
    timerView->start(*arrivedDate, waitMinutes(), [self] {
        if (self)
            self->waitTimerFinished();
    });
}

void UberPassengerPopupVC::waitTimerFinished()
{
    timerView->hide();
    setCancelUsable(true);
}

// Kind 0 words the line for the way to the passenger and kind 1 for the way to the destination.
// Another kind returns before the text or a pending reveal is touched.
void UberPassengerPopupVC::showDistanceAndTime(int kind, double first, double second)
{
    QString key;
    if (kind == 0)
        key = QStringLiteral("%@_minutes_to_reache_your_passenger_%@_kilomiters");
    else if (kind == 1)
        key = QStringLiteral("%@_minutes_to_reache_your_destination_%@_kilomiters");
    else
        return;
    distanceAndTimeLabel->setText(RideDistanceText::html(key, first, second));
    // Only the latest call may reveal the hint, so each one restarts the delay. Once the hint is
    // visible, new figures replace the text at once and the timer has nothing left to change.
    hintTimer.cancel();
    hintTimer = Clock::shared().schedule(hintDelayMs, this, [this] {
        if (opacityOf(hintView)->opacity() == 0)
            opacityOf(hintView)->setOpacity(1);
    });
}

// Asks for the next step without changing the panel's own state. A pending trip first sends
// pending with true to report the arrival; after configureForStatus has recorded that, the next
// tap sends started, and once the trip runs a tap sends finished. The flag is empty for the last
// two because only the arrival step sets it.
void UberPassengerPopupVC::changeTripStatus()
{
    if (tripStatus == TripStatuses::started)
        onUpdateTripStatusFromDriverSide(TripStatuses::finished, std::nullopt);
    else if (tripStatus == TripStatuses::pending && isArrivedToLocation)
        onUpdateTripStatusFromDriverSide(TripStatuses::started, std::nullopt);
    else if (tripStatus == TripStatuses::pending)
        onUpdateTripStatusFromDriverSide(TripStatuses::pending, true);
}

// The callback is called without a check because it starts as an empty lambda; a replacement must
// be callable too, as an empty std::function would throw.
void UberPassengerPopupVC::cancel()
{
    onCancelTripFromDriverSide();
}

// Turns the button's tag into the callback's flag: 1, the pickup row, gives true and another tag
// gives false.
void UberPassengerPopupVC::trackTrip(int tag)
{
    onTrackTripOnMapTapped(tag == 1);
}
