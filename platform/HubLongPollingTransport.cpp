/*
 * Carries hub records over plain HTTP by keeping one GET waiting at the server and posting
 * outgoing data beside it. open starts the first poll and each 200 answer starts the next, so
 * polling runs until a 204, a failure or close clears running. Outgoing data gathers in queued and
 * leaves one POST at a time, since sending stays set until the reply is in. The poll and POST
 * callbacks test running first, so a reply that comes after the end is dropped.
 */
#include "platform/HubLongPollingTransport.h"

#include "platform/NetworkActivity.h"

namespace {
QString statusError(const char* what, const HttpResponse& response)
{
    if (!response.hasStatus())
        return QStringLiteral("%1 failed: no reply from the server.").arg(QLatin1String(what));
    return QStringLiteral("%1 failed with status code %2.")
        .arg(QLatin1String(what))
        .arg(response.status);
}
} // namespace

HubLongPollingTransport::~HubLongPollingTransport()
{
    close();
}

HttpRequest HubLongPollingTransport::request(const QByteArray& contentType) const
{
    HttpRequest r = HttpClient::prepare(url.toEncoded(), headers, 0);
    if (!contentType.isEmpty())
        r.setHeader("Content-Type", contentType);
    return r;
}

void HubLongPollingTransport::open(const QUrl& target, const HttpHeaders& requestHeaders)
{
    url = target;
    headers = requestHeaders;
    running = true;
    isOpen = false;
    // The first poll's answer tells that the server knows the connection.
    poll();
}

void HubLongPollingTransport::poll()
{
    pollReply = HttpClient::shared().send(
        request(), "GET", QByteArray(), this, [this](const HttpResponse& response) {
            if (!running)
                return;
            // A 204 is the server's end of the connection: clean once opened was emitted, an error
            // when it answers the very first poll.
            if (response.status == 204) {
                running = false;
                Q_EMIT closed(isOpen ? QString()
                                     : QStringLiteral("The server ended the connection at once."));
                return;
            }
            if (response.status != 200) {
                fail(statusError("Long poll", response));
                return;
            }
            // An empty 200 is the server's poll time-out: just ask again.
            poll();
            // The next poll is already under way when the signals go out, so a slot that calls
            // close has a pollReply to abort. That is also why running is tested again before the
            // body is delivered.
            if (!isOpen) {
                isOpen = true;
                Q_EMIT opened();
                if (!running)
                    return;
            }
            if (!response.body.isEmpty())
                Q_EMIT received(response.body);
        });
    NetworkActivity::holdOpen(pollReply);
}

void HubLongPollingTransport::send(const QByteArray& data)
{
    if (!running)
        return;
    // Data that comes during a POST waits here: while A is being sent, B and C are joined and
    // leave as BC in the next one, which keeps their order.
    queued.append(data);
    if (!sending)
        flush();
}

void HubLongPollingTransport::flush()
{
    if (queued.isEmpty() || !running)
        return;
    sending = true;
    const QByteArray body = std::exchange(queued, QByteArray());
    HttpClient::shared().send(request("text/plain;charset=UTF-8"), "POST", body, this,
        [this](const HttpResponse& response) {
            sending = false;
            if (!running)
                return;
            if (response.status < 200 || response.status > 299) {
                fail(statusError("Sending", response));
                return;
            }
            // Sends what was queued during this POST; an empty queue ends the chain.
            flush();
        });
}

void HubLongPollingTransport::fail(const QString& error)
{
    // Cleared before the abort, so that a poll callback it may bring returns early and closed is
    // not emitted twice.
    running = false;
    if (pollReply)
        pollReply->abort();
    Q_EMIT closed(error);
}

void HubLongPollingTransport::close()
{
    if (!running)
        return;
    // Cleared first, so a second close, such as the destructor's, sends no second DELETE.
    running = false;
    queued.clear();
    if (pollReply)
        pollReply->abort();
    // Not tied to this object: the server should hear of the end even once we are gone.
    HttpClient::shared().send(
        request(), "DELETE", QByteArray(), &HttpClient::shared(), [](const HttpResponse&) {});
}
