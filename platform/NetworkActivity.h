#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

class HttpCall;

// What the app has under way on the network, counted where it is sent and where its
// answer is read, so that a caller can tell that the app waits on nothing. Main thread
// only.
namespace NetworkActivity {

// HTTP exchanges sent and neither answered nor dropped, long polls aside.
int exchangesInFlight();
// A long poll, which the server holds until it has news, or an exchange with another
// machine, which no local server answers: it no longer counts as in flight.
void holdOpen(HttpCall* call);

// What an open hub transport has carried: both ends have read all the other sent once
// these match the server's own counts for the connection.
struct HubStream {
    QString connectionToken; // the transport's "id"
    qint64 bytesSent = 0;
    qint64 bytesReceived = 0;
};
// One entry per hub connection of the process whose transport is open.
QList<HubStream> hubStreams();

} // namespace NetworkActivity
