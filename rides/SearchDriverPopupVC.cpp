/*
 * Runs the wait on two timers that set themselves again after each run, one for the countdown and
 * one for the poll. The closing flag ties the ways out together: a found captain, the end of the
 * time and a cancel each set it and stop the timers before the popup is dismissed. A reply that
 * comes in later sees the flag and is ignored. Network and queued callbacks hold the popup through
 * a QPointer, since it may be deleted before they run.
 */
#include "rides/SearchDriverPopupVC.h"

#include "app/Coordinator.h"
#include "app/core/AppConstants.h"
#include "app/core/AppNotificationNames.h"
#include "net/CustomAPIError.h"
#include "net/ReplyHandling.h"
#include "net/UberRoutes.h"
#include "platform/Dispatch.h"
#include "platform/NotificationCenter.h"
#include "platform/uikit/NavigationController.h"
#include "rides/core/SearchDriverPopupVCDelegate.h"
#include "trips/core/TripDetailsCodableModel.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/Localization.h"
#include "app/core/NumberText.h"
#include "ui/ViewStyle.h"

#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Gives the search time in seconds, so a setting of 3 minutes gives 180. A result of 0 means that
// the metadata or the setting is missing, and viewDidLoad() then uses fallbackSeconds. It is read
// at construction, so settings that load later do not change a popup that already exists.
int searchSeconds()
{
    const std::optional<MetaDataModel>& metadata = AppConstants::shared().appMetaData;
    if (!metadata)
        return 0;
    const std::optional<ApplicationSettings> settings = metadata->currentApplicationSettings();
    if (!settings || !settings->offerTRipSearchTimeInMinutes)
        return 0;
    return int(*settings->offerTRipSearchTimeInMinutes * 60);
}
} // namespace

SearchDriverPopupVC::SearchDriverPopupVC()
    : totalTime(searchSeconds())
{
    setModalTransitionStyle(ModalTransitionStyle::CoverVertical);
    setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
}

SearchDriverPopupVC::~SearchDriverPopupVC()
{
    stopTimers();
}

void SearchDriverPopupVC::viewDidLoad()
{
    BasePopupWithoutDismissVC::viewDidLoad();
    if (totalTime == 0)
        totalTime = fallbackSeconds;
    QWidget* root = view();
    auto* card = new QWidget(root);
    ViewStyle* style = ViewStyle::of(card);
    style->setBackgroundColor(AppColors::white());
    style->setCornerRadius(20);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(20, 20, 20, 24);
    column->setSpacing(12);

    backButton = new QPushButton(card);
    backButton->hide();
    gifImageView = new QLabel(card);
    gifImageView->setAlignment(Qt::AlignCenter);
    gifImageView->setFixedHeight(170);
    // QLabel does not take ownership of a movie, so the popup is its parent. If the picture cannot
    // be read, the label stays blank but keeps its fixed height.
    gif = new QMovie(QStringLiteral(":/images/search.gif"), QByteArray(), this);
    if (gif->isValid()) {
        gif->setScaledSize(QSize(170, 170));
        gifImageView->setMovie(gif);
        gif->start();
    }
    titleLabel = new QLabel(L(QStringLiteral("search_for_captain")), card);
    titleLabel->setAlignment(Qt::AlignCenter);
    titleLabel->setWordWrap(true);
    titleLabel->setFont(AppFont::font(AppFont::Weight::bold, 18));
    titleLabel->setStyleSheet(QStringLiteral("color: %1;").arg(AppColors::navy().name()));
    countdownLabel = new QLabel(L(QString()), card);
    countdownLabel->setAlignment(Qt::AlignCenter);
    countdownLabel->setFont(AppFont::font(AppFont::Weight::semiBold, 22));
    countdownLabel->setStyleSheet(QStringLiteral("color: %1;").arg(AppColors::main().name()));
    cancelButton = new QPushButton(L(QStringLiteral("cancel_trip_Button_title")), card);
    cancelButton->setMinimumHeight(48);
    cancelButton->setFont(AppFont::font(AppFont::Weight::semiBold, 16));
    cancelButton->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; "
                                               "border-radius: 12px; }")
                                    .arg(AppColors::negative().name()));
    column->addWidget(gifImageView);
    column->addWidget(titleLabel);
    column->addWidget(countdownLabel);
    column->addWidget(cancelButton);

    auto* layout = new QVBoxLayout(root);
    layout->setContentsMargins(20, 0, 20, 0);
    // Equal stretches above and below keep the card in the middle of the screen.
    layout->addStretch(1);
    layout->addWidget(card);
    layout->addStretch(1);

    connect(cancelButton, &QPushButton::clicked, this, &SearchDriverPopupVC::cancel);
    connect(backButton, &QPushButton::clicked, this, &SearchDriverPopupVC::back);
    scheduleCountdown();
    schedulePoll();
}

void SearchDriverPopupVC::scheduleCountdown()
{
    countdownTimer = Clock::shared().schedule(countdownMs, this, [this] {
        updateCountdown();
        // Tested after the update, because updateCountdown() may have just ended the search.
        // Setting a new timer then would undo its stopTimers().
        if (!closing)
            scheduleCountdown();
    });
}

void SearchDriverPopupVC::schedulePoll()
{
    searchDriverTimer = Clock::shared().schedule(pollMs, this, [this] {
        // The request is asynchronous and the next poll does not wait for its reply, so a slow
        // reply can overlap a later one. The first request goes out after pollMs, not when the
        // popup opens.
        getOfferTrips();
        if (!closing)
            schedulePoll();
    });
}

void SearchDriverPopupVC::stopTimers()
{
    countdownTimer.cancel();
    searchDriverTimer.cancel();
}

void SearchDriverPopupVC::viewWillDisappear(bool animated)
{
    // Covers the exits that do not set the flag themselves, such as back().
    closing = true;
    stopTimers();
    BasePopupWithoutDismissVC::viewWillDisappear(animated);
}

void SearchDriverPopupVC::updateCountdown()
{
    // Tested before the decrement, so 00:00 stays visible for one tick. From 180 the first tick
    // shows 02:59, the 180th shows 00:00 and the 181st closes the popup.
    if (totalTime <= 0) {
        countdownLabel->setText(L(QStringLiteral("Time's up!")));
        closing = true;
        stopTimers();
        dismiss(true);
        return;
    }
    --totalTime;
    countdownLabel->setText(
        NumberText::localized(QStringLiteral("%1:%2")
                                  .arg(totalTime / 60, 2, 10, QLatin1Char('0'))
                                  .arg(totalTime % 60, 2, 10, QLatin1Char('0'))));
}

void SearchDriverPopupVC::getOfferTrips()
{
    QPointer<SearchDriverPopupVC> self(this);
    requestModel<TripDetailsCodableModel>(
        UberRoutes::GetMyOfferTrip(), this,
        [self](const AnyModel& reply) {
            const std::optional<TripDetailsCodableModel> trip = reply.as<TripDetailsCodableModel>();
            // A trip without a driver has not been taken yet, so the polling goes on. The closing
            // test drops a reply that lands after a cancel or the end of the time.
            if (!self || !trip || !trip->driver || self->closing)
                return;
            // Set before the work is queued, so that a second reply arriving in between cannot
            // open a second map and a tap on cancel does nothing.
            self->closing = true;
            self->stopTimers();
            const TripDetailsCodableModel found = *trip;
            Dispatch::main(
                [self, found] {
                    if (!self)
                        return;
                    // Read before the dismissal, so the steps after it need nothing from the
                    // popup. Without a host screen the popup still closes, but no map opens.
                    QPointer<QObject> host = self->delegate;
                    auto* screen = qobject_cast<ViewController*>(host.data());
                    // The ride map replaces the request screen, and this popup with it.
                    self->dismiss(true);
                    if (!screen)
                        return;
                    NotificationCenter::shared().post(
                        AppNotificationNames::refreshReservationsForPassengerNotification);
                    Coordinator::openUberMap(found, false, screen->navigationController());
                },
                self);
        },
        [self](const CustomAPIError& error) {
            // A failed poll shows its message and leaves the timers running, so the search
            // continues with the next poll.
            if (self)
                self->showErrorWithMessage(error.message());
        });
}

void SearchDriverPopupVC::cancel()
{
    // Ignores a second tap, and a tap that comes after a captain was found.
    if (closing)
        return;
    closing = true;
    stopTimers();
    // The delegate is stored as a plain QObject, so the cast finds its interface at run time. It
    // gives null if the delegate is gone or does not implement it, and the popup then just closes.
    if (auto* d = dynamic_cast<SearchDriverPopupVCDelegate*>(delegate.data()))
        d->cancelSearch();
    dismiss(true);
}

void SearchDriverPopupVC::back()
{
    // Unlike cancel(), this does not tell the delegate. The timers stop in viewWillDisappear().
    dismiss(true);
}
