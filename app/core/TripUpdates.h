#pragma once

#include "app/core/UpdateTripForHub.h"

#include <QObject>

// Live trip updates of the realtime hub on their way to the screen that applies them: the
// screen on top of the key window when the update came (the live ride map's presenter
// takes those meant for its screen; any other screen ignores them). Main thread only.
class TripUpdates : public QObject {
    Q_OBJECT
public:
    static TripUpdates& shared();

    void deliver(QObject* topScreen, const UpdateTripForHub& update);

Q_SIGNALS:
    void delivered(QObject* topScreen, const UpdateTripForHub& update);

private:
    TripUpdates() = default;
};
