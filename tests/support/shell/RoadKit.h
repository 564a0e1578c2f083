#pragma once

#include "platform/uikit/TabBarController.h"
#include "platform/uikit/ViewController.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/shell/AppDelegateFixture.h"
#include "tests/support/shell/CaptainFixture.h"

#include <QString>
#include <functional>
#include <gtest/gtest.h>

class QScrollArea;
class QWidget;

// The steps every road test takes through the whole app of Fixture (AppDelegateFixture, or
// a fixture made from it): the screen on top, waits on what the user sees or on the app
// having nothing in flight, the app's clock moved on, typing, and controls brought into
// sight before they are tapped.
template <typename Fixture> class RoadKit : public Fixture {
public:
    // The map services and the place search of the local server.
    void usePlaceSearch();

    // Launches the app as the phone does, past the splash's start delay, and waits for its
    // tabs; false, failing the test, when they do not come.
    bool launchOntoTabs();

    QWidget* window() const;
    TabBarController* tabs() const;
    // The top-most screen of the window.
    ViewController* top() const;
    template <typename Screen> Screen* shown() const { return qobject_cast<Screen*>(top()); }
    // Waits until a Screen is on top and shows, and the app has nothing in flight; it, or
    // nullptr (a failure) when none comes.
    template <typename Screen> Screen* waitForTop(int timeoutMs = 5000)
    {
        const bool came = waitFor(
            [&] {
                Screen* screen = shown<Screen>();
                return screen && screen->isVisible();
            },
            timeoutMs);
        EXPECT_TRUE(came) << "no " << Screen::staticMetaObject.className() << " on top";
        if (!came || !nothingInFlight())
            return nullptr;
        return shown<Screen>();
    }

    // Waits until every request of the app is answered and handled (replies the test
    // delays on purpose aside); false, failing the test, when they keep coming.
    bool nothingInFlight();
    // The app's clock moved on by ms, in steps shorter than the hub's server timeout, with
    // what each step makes due answered.
    void pass(int ms);
    // The app's clock moved on a second at a time until done holds, as a user waits for what
    // goes or comes by itself (a banner, an address lookup after the map rests), at most
    // maxMs; done().
    bool passUntil(const std::function<bool()>& done, int maxMs = 10000);

    // Finds the control that shows text on the screen on top once it shows, and taps it.
    bool tapText(const QString& text);
    // Taps the tab bar's item with the title.
    bool tapTab(const QString& title);

    // Typing as a keyboard does, one key event a character (Arabic letters included).
    static void typeText(QWidget* field, const QString& text);
    // Typing on the keyboard: each key goes to whichever field has the focus then.
    static bool typeKeys(const QString& text);
    // Taps a field and types into it.
    bool type(QWidget* field, const QString& text);

    // Scrolls the form that holds control until control is in sight with margin to spare,
    // as a user swipes a long form; false, failing the test, when it does not come.
    static bool scrollIntoSight(QWidget* control, int margin = 40);
    // A control brought into sight, then tapped.
    static bool scrollAndTap(QWidget* control, int margin = 40);
    static bool scrollAndTap(QWidget* root, const QString& text, int margin = 40);
    // Turns the mouse wheel over the column until control is in sight.
    static bool wheelTo(QScrollArea* scroll, QWidget* control);
};

extern template class RoadKit<AppDelegateFixture>;
extern template class RoadKit<CaptainFixture>;
