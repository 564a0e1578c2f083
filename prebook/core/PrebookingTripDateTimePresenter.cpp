/*
 * Combines the chosen day and time, checks the start against the required lead time and fills the
 * shared request. The order matters: startDate has to be set before setStartTime(), which stores
 * the checked startDateTime, and confirm() goes on only when all three are present.
 */
#include "prebook/core/PrebookingTripDateTimePresenter.h"

#include "app/core/AnalyticsManager.h"
#include "app/core/AppConstants.h"
#include "net/NetHooks.h"
#include "platform/Clock.h"
#include "platform/DateExtensions.h"

PrebookingTripDateTimePresenter::PrebookingTripDateTimePresenter(
    std::shared_ptr<PreboookingRequestModel> model)
    : model(std::move(model))
{
}

void PrebookingTripDateTimePresenter::setDelegate(QObject* newScreen)
{
    screen = ScreenRef<PrebookingTripDateTimePresenterDelegate>(newScreen);
}

PrebookingTripDateTimePresenterDelegate* PrebookingTripDateTimePresenter::delegate() const
{
    return screen.get();
}

std::optional<QDateTime> PrebookingTripDateTimePresenter::combinedStartDateTime() const
{
    if (!startDate || !startTime)
        return std::nullopt;
    // Both values are moved to localZone before their parts are taken, since the day depends on
    // the zone: 22:30 UTC on 4 May is 01:30 on 5 May at UTC+3.
    const QDate day = startDate->toTimeZone(localZone).date();
    const QTime time = startTime->toTimeZone(localZone).time();
    return QDateTime(day, QTime(time.hour(), time.minute(), 0), localZone);
}

bool PrebookingTripDateTimePresenter::setStartTime(const QDateTime& time)
{
    startTime = time;
    const std::optional<QDateTime> start = combinedStartDateTime();
    // Without a day the time is kept, but nothing is checked and no error is shown.
    if (!start)
        return false;
    const qint64 delay = AppConstants::shared().prebookingMinutesDelay();
    const QDateTime earliest = Clock::shared().currentDateTime().addSecs(delay * 60);
    // The clock's seconds count while the start has none: with a delay of 30 minutes at 10:00:20,
    // 10:30 is refused and 10:31 accepted.
    if (*start >= earliest) {
        startDateTime = start;
        return true;
    }
    startTime.reset();
    startDateTime.reset();
    screen.feedback().showErrorWithMessage(
        NetHooks::trPlural(QStringLiteral("invalid_start_time_message"), delay));
    return false;
}

void PrebookingTripDateTimePresenter::confirm()
{
    if (!startDate || !startTime || !startDateTime) {
        screen.feedback().showErrorWithMessage(
            NetHooks::tr(QStringLiteral("Please select trip date and time")));
        return;
    }
    const QDateTime start = *startDateTime;
    // The duration is added as seconds, so 5400 turns a 10:00 start into an 11:30 end; a missing
    // duration makes the end equal the start.
    const QDateTime end = start.addSecs(qint64(model->duration.value_or(0)));
    model->startDateTime = start;
    model->startDateTimeString = utcText(start);
    model->endDateTime = utcText(end);
    AnalyticsManager::trackWithUser(
        AnalyticsEvent::rideSearchInitiated, model->analyticsProperties());
    if (PrebookingTripDateTimePresenterDelegate* d = delegate())
        d->presentPickCarPopup(model);
}

std::optional<QString> PrebookingTripDateTimePresenter::utcText(const QDateTime& date) const
{
    return DateExtensions::toUTCString(
        date, DateExtensions::serverFormat, DateExtensions::serverFormat, localZone);
}
