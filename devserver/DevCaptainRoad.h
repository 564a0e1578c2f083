#pragma once

#include <QHash>
#include <QObject>
#include <QTimer>
#include <QtGlobal>
#include <functional>

class DevHub;
class DevState;
struct DevInvocation;

// The captains' road on the local server: a simulated passenger who offers an instant
// trip to each available captain who has said where he is and has neither a trip nor an
// open offer (after a set wait, when one is set), and the captains' hub positions.
class DevCaptainRoad : public QObject {
    Q_OBJECT
public:
    // origin: the server's address, which the passenger's photo address starts with.
    DevCaptainRoad(DevState& state, DevHub& hub, std::function<QString()> origin = {},
        QObject* parent = nullptr);

    // Sends the captain a new offer now ("ReceiveTripRequest" to his connections only);
    // its id, 0 when he has not said where he is.
    qint64 offerTo(int userId);
    // How long an eligible captain waits for the next offer; 0 (the default) offers only
    // on offerTo.
    void setOfferDelayMs(int ms);
    // A captain is free for the next offer when he is available, has said where he is and
    // has no open offer and no trip in hand: none pending or started, and none finished
    // whose passenger he has not rated yet, up to billTimeMs after its end.
    static constexpr int billTimeMs = 120'000;
    bool isFree(int userId) const;

private:
    void check();
    void receive(const DevInvocation& invocation);

    DevState& state;
    std::function<QString()> origin;
    QTimer timer;
    int delayMs = 0;
    QHash<int, qint64> eligibleSince; // captain -> ms since epoch
};
