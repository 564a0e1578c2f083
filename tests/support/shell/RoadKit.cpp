/*
 * Drives the whole app as a user would, keeping two kinds of waiting apart: waitFor and
 * nothingInFlight let events and replies through, while pass moves the app's manual clock. Taps on
 * text and tabs wait for quiet before and after, so the next step finds a settled screen. The
 * template's bodies live here, out of the header, so each fixture it is used with needs an
 * instantiation at the end and a matching extern line in the header.
 */
#include "tests/support/shell/RoadKit.h"

#include "platform/uikit/TabBar.h"
#include "tests/support/UserTaps.h"
#include "tests/support/shell/AppDelegateFixture.h"
#include "tests/support/shell/CaptainFixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollArea>
#include <QTest>
#include <algorithm>

namespace {

// The hub's server timeout is longer: a step of the clock never drops its connection.
constexpr int clockStepMs = 5000;

} // namespace

template <typename Fixture> void RoadKit<Fixture>::usePlaceSearch()
{
    this->useMapServices();
    // Copied after useMapServices has stored its own settings; setCurrent replaces the whole
    // configuration, so an earlier copy would drop them.
    AppConfig config = AppConfig::current();
    config.set(AppConfig::placesUrl, this->server.origin() + QStringLiteral("/__services/places"));
    AppConfig::setCurrent(config);
}

template <typename Fixture> bool RoadKit<Fixture>::launchOntoTabs()
{
    if (!this->launch()) {
        ADD_FAILURE() << "the app did not launch";
        return false;
    }
    // The splash timer runs on the manual clock, which waitFor does not move, so the delay has to
    // be passed before the wait.
    this->passStartDelay();
    const bool came = waitFor([&] { return tabs() != nullptr; });
    EXPECT_TRUE(came) << "the app's tabs never show";
    return came;
}

template <typename Fixture> QWidget* RoadKit<Fixture>::window() const
{
    return this->delegate ? this->delegate->window.data() : nullptr;
}

template <typename Fixture> TabBarController* RoadKit<Fixture>::tabs() const
{
    // Null while there is no root and also while the root is another screen, which is what
    // launchOntoTabs waits on.
    return qobject_cast<TabBarController*>(this->root());
}

template <typename Fixture> ViewController* RoadKit<Fixture>::top() const
{
    return this->root() ? this->root()->topMostViewController() : nullptr;
}

template <typename Fixture> bool RoadKit<Fixture>::nothingInFlight()
{
    const bool idle = this->server.waitIdle(5000, DevServer::IdleScope::exceptDelayedReplies);
    EXPECT_TRUE(idle) << "the app's requests keep coming";
    return idle;
}

template <typename Fixture> void RoadKit<Fixture>::pass(int ms)
{
    // Quiet after each step lets replies arrive before more time passes: 12000 ms goes as 5000,
    // 5000 and 2000. With 0 ms the loop is skipped and the call after it still waits.
    for (int done = 0; done < ms; done += clockStepMs) {
        this->clock.advance(std::min(clockStepMs, ms - done));
        nothingInFlight();
    }
    nothingInFlight();
}

template <typename Fixture>
bool RoadKit<Fixture>::passUntil(const std::function<bool()>& done, int maxMs)
{
    // done is asked before each second, so no time passes if it already holds. Whole seconds are
    // used: a maxMs of 1500 can move the clock by 2000.
    for (int waited = 0; waited < maxMs && !done(); waited += 1000)
        pass(1000);
    return done();
}

template <typename Fixture> bool RoadKit<Fixture>::tapText(const QString& text)
{
    if (!nothingInFlight())
        return false;
    // Looked up afresh at each call, because the top screen may change during the wait.
    const auto screen = [&]() -> QWidget* { return top() ? top()->view() : window(); };
    if (!waitFor([&] { return UserTaps::findByText(screen(), text) != nullptr; }))
        ADD_FAILURE() << "the screen on top never shows \"" << qPrintable(text) << "\"";
    const bool tapped = UserTaps::tapText(screen(), text);
    // The wait comes first in the condition, so the app settles even after a failed tap.
    return nothingInFlight() && tapped;
}

template <typename Fixture> bool RoadKit<Fixture>::tapTab(const QString& title)
{
    if (!nothingInFlight())
        return false;
    const bool tapped = tabs() && UserTaps::tapText(tabs()->tabBar(), title);
    return nothingInFlight() && tapped;
}

template <typename Fixture> void RoadKit<Fixture>::typeText(QWidget* field, const QString& text)
{
    for (const QChar c : text) {
        // The character travels as the event's text, with no key code, so letters without a Qt key
        // work too. The event goes straight to field, whether or not it has the focus.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(field, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(field, &release);
    }
}

template <typename Fixture> bool RoadKit<Fixture>::typeKeys(const QString& text)
{
    for (const QChar c : text) {
        // Asked again for each character, since a field may hand the focus on once it has its
        // digit.
        QWidget* focused = QApplication::focusWidget();
        if (!focused) {
            ADD_FAILURE() << "no field takes the keys";
            return false;
        }
        typeText(focused, QString(c));
        if (!drainEvents())
            return false;
    }
    return true;
}

template <typename Fixture> bool RoadKit<Fixture>::type(QWidget* field, const QString& text)
{
    if (!UserTaps::tap(field) || !nothingInFlight())
        return false;
    // The keys go to whatever took the focus from the tap, which may be a child of field or
    // another widget.
    QWidget* focused = QApplication::focusWidget();
    if (!focused)
        return false;
    QTest::keyClicks(focused, text);
    return nothingInFlight();
}

template <typename Fixture> bool RoadKit<Fixture>::scrollIntoSight(QWidget* control, int margin)
{
    // Stops at the nearest scroll area; outer ones are not moved. A control in none is just waited
    // for.
    for (QWidget* up = control->parentWidget(); up; up = up->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(up)) {
            area->ensureWidgetVisible(control, 0, margin);
            break;
        }
    }
    // Any visible part is enough here; the tap that may follow checks the centre.
    const bool inSight = waitFor([control] { return !control->visibleRegion().isEmpty(); });
    EXPECT_TRUE(inSight) << "no scrolling brings " << control->metaObject()->className()
                         << " into sight";
    return inSight;
}

template <typename Fixture> bool RoadKit<Fixture>::scrollAndTap(QWidget* control, int margin)
{
    return scrollIntoSight(control, margin) && UserTaps::tap(control);
}

template <typename Fixture>
bool RoadKit<Fixture>::scrollAndTap(QWidget* root, const QString& text, int margin)
{
    QWidget* control = UserTaps::findByText(root, text);
    if (!control) {
        ADD_FAILURE() << "nothing shows \"" << qPrintable(text) << "\"";
        return false;
    }
    return scrollAndTap(control, margin);
}

template <typename Fixture> bool RoadKit<Fixture>::wheelTo(QScrollArea* scroll, QWidget* control)
{
    for (int turn = 0; turn < 30; ++turn) {
        if (!drainEvents()) // the screen lays itself out before the next look
            return false;
        const QRect shown = scroll->viewport()->rect();
        // The control's place relative to the viewport: a top of 700 turns the wheel down, a top
        // of -20 turns it up. The whole control must fit, so one larger than the viewport ends in
        // false after 30 turns, with no failure recorded by this method.
        const QRect at(control->mapTo(scroll->viewport(), QPoint()), control->size());
        if (shown.contains(at))
            return true;
        if (!UserTaps::turnWheel(scroll->viewport(), at.top() > shown.top() ? -2 : 2))
            return false;
    }
    return false;
}

template class RoadKit<AppDelegateFixture>;
template class RoadKit<CaptainFixture>;
