#pragma once

#include "maps/AddTripMapViewController.h"
#include "tests/support/ManualClock.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/UserTaps.h"
#include "ui/TavroButton.h"

#include <QCoreApplication>
#include <QLabel>
#include <functional>

// Waits, moving the app's clock, until the map point picker has named the point under
// its mark (and where wanted, that point is the one meant) and has stayed so for a few
// turns: a map still settling goes idle again, which starts a new lookup and disables
// the button for its two seconds. Then taps its button.
inline bool confirmMapPoint(AddTripMapViewController* picker, ManualClock& clock,
    const std::function<bool()>& alsoTrue = {}, const std::function<void()>& eachTurn = {})
{
    int steady = 0;
    const bool located = waitFor([&] {
        if (eachTurn)
            eachTurn();
        clock.advance(500);
        QCoreApplication::processEvents();
        const bool named
            = picker->doneButton()->isEnabled() && !picker->addressLabel()->text().isEmpty();
        steady = named && (!alsoTrue || alsoTrue()) ? steady + 1 : 0;
        return steady >= 3;
    });
    return located && UserTaps::tap(picker->doneButton());
}
