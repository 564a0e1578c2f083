/*
 * Takes connections on the loopback address, cuts HTTP requests out of their byte streams and
 * hands them to the installed handler one at a time per connection. readFrom() peeks at the buffer
 * and lets parse() judge it; a whole request is then consumed and the connection is busy until
 * answer() writes the reply and looks for the next request. WebSocket upgrades leave this path
 * with their bytes unread and go to the WebSocket server. Malformed input ends in failAndClose().
 * The connections table holds just the sockets still speaking HTTP here.
 */
#include "devserver/DevHttpListener.h"

#include <QTcpSocket>
#include <QUrl>
#include <QWebSocket>

namespace {

// The head may take 64 KiB and the body 32 MiB; parse() calls anything larger malformed.
constexpr qsizetype maxHeadBytes = 64 * 1024;
constexpr qint64 maxBodyBytes = 32 * 1024 * 1024;

// An unlisted status still gets a phrase, so 418 goes out as "418 Status".
QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 101:
        return "Switching Protocols";
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 202:
        return "Accepted";
    case 204:
        return "No Content";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 413:
        return "Payload Too Large";
    case 431:
        return "Request Header Fields Too Large";
    case 500:
        return "Internal Server Error";
    case 502:
        return "Bad Gateway";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

// Bytes above 127 are refused whether char is signed or not: they are either negative, and so
// below the space, or at least 127.
bool isToken(const QByteArray& text)
{
    if (text.isEmpty())
        return false;
    for (char c : text) {
        if (c <= ' ' || c >= 127 || c == ':' || c == '(' || c == ')' || c == ',' || c == '/'
            || c == '"')
            return false;
    }
    return true;
}

// Compares whole list items, so "keep-alive, Upgrade" contains "upgrade" but "closed" does not
// contain "close".
bool hasToken(const QByteArray& headerValue, const QByteArray& token)
{
    for (const QByteArray& part : headerValue.split(',')) {
        if (part.trimmed().compare(token, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Reads a chunked body starting at from; returns the offset after it, 0 when
// incomplete, -1 when malformed.
qint64 readChunked(const QByteArray& data, qint64 from, QByteArray& body)
{
    // "4\r\nWiki\r\n0\r\n\r\n" fills the body with "Wiki" and returns from + 14. An incomplete
    // body is read again from the start on the next try, into a fresh request.
    qint64 at = from;
    for (;;) {
        const qint64 lineEnd = data.indexOf("\r\n", at);
        if (lineEnd < 0)
            return data.size() - at > 1024 ? -1 : 0;
        QByteArray sizeText = data.mid(at, lineEnd - at);
        if (const qsizetype semi = sizeText.indexOf(';'); semi >= 0)
            sizeText.truncate(semi);
        // The size is hexadecimal and anything after a semicolon is already cut off: "1A;x=y"
        // means 26 bytes. The limit is tested at the size line, before the chunk itself has to
        // arrive.
        bool ok = false;
        const qint64 size = sizeText.trimmed().toLongLong(&ok, 16);
        if (!ok || size < 0 || body.size() + size > maxBodyBytes)
            return -1;
        at = lineEnd + 2;
        if (size == 0) {
            // Trailers, ended by an empty line.
            for (;;) {
                const qint64 end = data.indexOf("\r\n", at);
                if (end < 0)
                    return 0;
                // Trailer lines are skipped and not kept; the first empty line ends the body.
                const bool empty = end == at;
                at = end + 2;
                if (empty)
                    return at;
            }
        }
        if (data.size() < at + size + 2)
            return 0;
        if (data.mid(at + size, 2) != "\r\n")
            return -1;
        body += data.mid(at, size);
        at += size + 2;
    }
}

} // namespace

// The WebSocket server never listens on a port itself: it gets its sockets from upgrade(). A
// finished WebSocket goes to the socket handler, or is deleted when none is set.
DevHttpListener::DevHttpListener(QObject* parent)
    : QObject(parent)
    , webSockets(QStringLiteral("tavro-devserver"), QWebSocketServer::NonSecureMode)
{
    connect(&server, &QTcpServer::newConnection, this, &DevHttpListener::accept);
    connect(&webSockets, &QWebSocketServer::newConnection, this, [this] {
        while (webSockets.hasPendingConnections()) {
            QWebSocket* socket = webSockets.nextPendingConnection();
            if (onSocket)
                onSocket(socket);
            else
                socket->deleteLater();
        }
    });
}

DevHttpListener::~DevHttpListener()
{
    // The sockets are children of the server; stop reacting to them before they go.
    for (auto it = connections.begin(); it != connections.end(); ++it) {
        // The connections table is destroyed before the server member. Without this, a socket
        // closing with the server would run its disconnected handler on a table that is gone.
        if (it->socket)
            it->socket->disconnect(this);
    }
}

// Returns false when the port cannot be bound. With port 0 the system picks one, which port() then
// tells.
bool DevHttpListener::listen(quint16 port)
{
    return server.listen(QHostAddress::LocalHost, port);
}

quint16 DevHttpListener::port() const
{
    return server.serverPort();
}

// A half-received request counts as unread, since readFrom() only peeks at it. Input waiting
// behind a busy request is not counted, nor is the busy request itself.
bool DevHttpListener::isQuiet() const
{
    for (const Connection& connection : connections) {
        if (!connection.socket)
            continue;
        if (connection.socket->bytesToWrite() > 0)
            return false;
        if (!connection.busy && connection.socket->bytesAvailable() > 0)
            return false;
    }
    return true;
}

void DevHttpListener::accept()
{
    // One signal can stand for several waiting connections, so the loop takes them all.
    while (QTcpSocket* socket = server.nextPendingConnection()) {
        connections.insert(socket, Connection { socket });
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            connections.remove(socket);
            socket->deleteLater();
        });
    }
}

void DevHttpListener::readFrom(QTcpSocket* socket)
{
    auto it = connections.find(socket);
    // While a reply is due, further requests stay in the socket's buffer; answer() comes back for
    // them.
    if (it == connections.end() || it->busy)
        return;
    // A large body arrives in many pieces: parse again only once all of it is here.
    if (it->awaiting > socket->bytesAvailable())
        return;
    const QByteArray data = socket->peek(socket->bytesAvailable());
    if (data.isEmpty())
        return;
    DevRequest request;
    bool keepAlive = true;
    const qint64 length = parse(data, request, keepAlive, &it->awaiting);
    if (length == 0)
        return;
    it->awaiting = 0;
    // The status follows from the amount of buffered input: above 64 KiB it is 431, otherwise 400.
    if (length < 0) {
        failAndClose(socket, data.size() > maxHeadBytes ? 431 : 400);
        return;
    }
    request.loopback = socket->peerAddress().isLoopback();
    // This must come before the read below, as the WebSocket server needs the handshake bytes.
    if (request.method == "GET" && hasToken(request.header("Upgrade"), "websocket")) {
        upgrade(socket, request);
        return;
    }
    // Takes exactly one request and leaves a pipelined one behind it in the buffer.
    socket->read(length);
    it->busy = true;
    it->closeAfterReply = !keepAlive;
    // The connection's state is settled before the handler runs, because the handler may reply
    // within the call, and that can remove the entry. The responder therefore holds a copy of the
    // generation and a guarded pointer, not the iterator.
    const quint64 generation = it->generation;
    QPointer<QTcpSocket> guarded(socket);
    Responder respond = [this, guarded, generation](const DevReply& reply) {
        if (guarded)
            answer(guarded, generation, reply);
    };
    if (onRequest)
        onRequest(request, respond);
    else
        respond(DevReply { .status = 404 });
}

qint64 DevHttpListener::parse(
    const QByteArray& data, DevRequest& request, bool& keepAlive, qint64* awaiting) const
{
    const qsizetype headEnd = data.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return data.size() > maxHeadBytes ? -1 : 0;
    if (headEnd > maxHeadBytes)
        return -1;
    const QList<QByteArray> lines = data.left(headEnd).split('\n');
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    // The target must be a plain path, so the absolute form with a scheme and host is refused.
    if (requestLine.size() != 3 || !isToken(requestLine[0]) || !requestLine[1].startsWith('/')
        || !requestLine[2].startsWith("HTTP/1."))
        return -1;
    request.method = requestLine[0];
    const QByteArray& target = requestLine[1];
    const qsizetype mark = target.indexOf('?');
    const QByteArray rawPath = mark < 0 ? target : target.left(mark);
    request.query = mark < 0 ? QByteArray() : target.mid(mark + 1);
    if (const qsizetype hash = request.query.indexOf('#'); hash >= 0)
        request.query.truncate(hash);
    // The path is decoded but the query stays raw: "/a%20b?x=%20" gives the path "/a b" and the
    // query "x=%20".
    request.path = QUrl::fromPercentEncoding(rawPath);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].endsWith('\r') ? lines[i].chopped(1) : lines[i];
        const qsizetype colon = line.indexOf(':');
        // Also refuses a space before the colon and continuation lines, which begin with a blank.
        if (colon <= 0 || !isToken(line.left(colon)))
            return -1;
        request.headers.append({ line.left(colon), line.mid(colon + 1).trimmed() });
    }
    const QByteArray connection = request.header("Connection");
    // HTTP/1.0 closes unless asked to stay open; later 1.x versions stay open unless asked to
    // close.
    keepAlive = requestLine[2] == "HTTP/1.0" ? hasToken(connection, "keep-alive")
                                             : !hasToken(connection, "close");
    const qint64 bodyStart = headEnd + 4;
    // Chunked encoding wins over a Content-Length sent with it. It leaves awaiting at 0, so each
    // new piece is parsed again.
    if (hasToken(request.header("Transfer-Encoding"), "chunked"))
        return readChunked(data, bodyStart, request.body);
    const QByteArray lengthText = request.header("Content-Length");
    if (lengthText.isEmpty())
        return bodyStart;
    bool ok = false;
    const qint64 length = lengthText.toLongLong(&ok);
    if (!ok || length < 0 || length > maxBodyBytes)
        return -1;
    if (data.size() < bodyStart + length) {
        // With a head of 200 bytes, blank line included, and a length of 1000, this is 1200, and
        // readFrom() skips parsing until that many bytes are there.
        if (awaiting)
            *awaiting = bodyStart + length;
        return 0;
    }
    request.body = data.mid(bodyStart, length);
    return bodyStart + length;
}

void DevHttpListener::upgrade(QTcpSocket* socket, const DevRequest& request)
{
    // Without a filter every upgrade is refused with 404.
    const int refusal = upgradeFilter ? upgradeFilter(request) : 404;
    if (refusal != 0) {
        failAndClose(socket, refusal);
        return;
    }
    // The handshake bytes are still unread: the WebSocket server reads them itself.
    connections.remove(socket);
    socket->disconnect(this);
    webSockets.handleConnection(socket);
    // The signal for the bytes already in the buffer has fired before the WebSocket server was
    // listening, so it is sent once more by hand.
    Q_EMIT socket->readyRead();
}

void DevHttpListener::answer(QTcpSocket* socket, quint64 generation, const DevReply& reply)
{
    auto it = connections.find(socket);
    // Ignores a reply when the connection is gone, or when its request was answered before: the
    // first request has generation 0, and its reply moves the connection on to 1.
    if (it == connections.end() || it->generation != generation || !it->busy)
        return;
    if (reply.drop) {
        // Erased before abort(), which can emit disconnected at once; that handler removes the
        // entry and would leave the iterator dangling.
        connections.erase(it);
        socket->abort();
        socket->deleteLater();
        return;
    }
    socket->write(encodeReply(reply, !it->closeAfterReply));
    it->busy = false;
    ++it->generation;
    if (it->closeAfterReply) {
        // Bytes still waiting are written before the socket closes. The iterator is not used after
        // this, since the disconnected handler may remove the entry.
        socket->disconnectFromHost();
        return;
    }
    // A pipelined request may already be waiting.
    QMetaObject::invokeMethod(
        this,
        [this, guarded = QPointer<QTcpSocket>(socket)] {
            // Runs from the event loop, so handlers that reply at once do not nest one call deeper
            // per pipelined request. The socket may have gone by then.
            if (guarded)
                readFrom(guarded);
        },
        Qt::QueuedConnection);
}

void DevHttpListener::failAndClose(QTcpSocket* socket, int status)
{
    connections.remove(socket);
    // This also cuts the handler that deletes the socket on disconnect, so a new connection below
    // takes over that task. It is made before closing, which can finish at once.
    socket->disconnect(this);
    socket->readAll();
    socket->write(encodeReply(DevReply { .status = status }, false));
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    socket->disconnectFromHost();
}

QByteArray DevHttpListener::encodeReply(const DevReply& reply, bool keepAlive)
{
    QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.status) + ' '
        + reasonPhrase(reply.status) + "\r\n";
    bool hasType = false;
    for (const auto& [name, value] : reply.headers) {
        // These two are set below from the real body size and the connection's state; a handler's
        // own values would contradict them or appear twice.
        if (name.compare("Content-Length", Qt::CaseInsensitive) == 0
            || name.compare("Connection", Qt::CaseInsensitive) == 0)
            continue;
        hasType = hasType || name.compare("Content-Type", Qt::CaseInsensitive) == 0;
        out += name + ": " + value + "\r\n";
    }
    // Bodies without a stated type count as JSON, and an empty body gets no type.
    if (!hasType && !reply.body.isEmpty())
        out += "Content-Type: application/json; charset=utf-8\r\n";
    out += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    out += keepAlive ? "Connection: keep-alive\r\n" : "Connection: close\r\n";
    out += "\r\n";
    out += reply.body;
    return out;
}
