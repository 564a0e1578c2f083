// The memory one large reply adds at its peak: the server's metadata reply grown to
// 7 MB, sent by a local server on its own thread in small pieces (so that the server
// holds no copy of its own), received by the app's HTTP client and read on the reply
// road into the record the splash screen stores. Ours is the growth of the process's
// peak resident memory over the reply; the floor is the reply's size.
#include "BenchWait.h"
#include "GoalReport.h"
#include "app/core/AppConstants.h"
#include "net/MetaDataRoutes.h"
#include "net/NetHooks.h"
#include "net/ReplyHandling.h"
#include "platform/KeychainStore.h"
#include "tests/support/MemoryKeychain.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <malloc.h>
#include <memory>

namespace {
constexpr qsizetype replyBytes = 7 * 1024 * 1024;

// The fixture's envelope with its lists repeated until the compact body reaches size.
QByteArray metadataBody(qsizetype size)
{
    QFile file(QStringLiteral(TAVRO_SOURCE_DIR "/devserver/fixtures/MetaData/GetAll.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QJsonObject envelope = QJsonDocument::fromJson(file.readAll()).object();
    const QJsonObject model = envelope.value(QStringLiteral("model")).toObject();
    const qsizetype once = QJsonDocument(envelope).toJson(QJsonDocument::Compact).size();
    const int times = int(qMax<qsizetype>(1, size / qMax<qsizetype>(1, once)));
    QJsonObject grown = model;
    for (auto it = grown.begin(); it != grown.end(); ++it) {
        if (!it->isArray())
            continue;
        const QJsonArray items = it->toArray();
        QJsonArray many;
        for (int t = 0; t < times; ++t)
            for (const QJsonValue& item : items)
                many.append(item);
        *it = many;
    }
    QJsonObject out = envelope;
    out.insert(QStringLiteral("model"), grown);
    QByteArray body = QJsonDocument(out).toJson(QJsonDocument::Compact);
    // Just under the size, as a real reply near the limit would be: spaces before the end.
    if (body.size() < size)
        body.insert(body.size() - 1, QByteArray(size - body.size(), ' '));
    return body;
}

// Answers every request with body, written a piece at a time as the last one leaves.
class PieceServer : public QObject {
public:
    explicit PieceServer(const QByteArray& body)
        : body(body)
    {
    }
    quint16 start()
    {
        connect(&server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server.nextPendingConnection())
                serve(socket);
        });
        return server.listen(QHostAddress::LocalHost, 0) ? server.serverPort() : 0;
    }
    QByteArray body;

private:
    void serve(QTcpSocket* socket)
    {
        auto sent = std::make_shared<qsizetype>(-1);
        auto next = [this, socket, sent] {
            if (socket->bytesToWrite() > 0)
                return;
            if (*sent < 0) {
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
                              "Connection: close\r\nContent-Length: "
                    + QByteArray::number(body.size()) + "\r\n\r\n");
                *sent = 0;
                return;
            }
            if (*sent >= body.size()) {
                socket->disconnectFromHost();
                return;
            }
            const qsizetype piece = qMin<qsizetype>(64 * 1024, body.size() - *sent);
            socket->write(body.constData() + *sent, piece);
            *sent += piece;
        };
        connect(socket, &QTcpSocket::readyRead, socket, [socket, next] {
            // The request's end: its blank line.
            if (socket->readAll().contains("\r\n\r\n"))
                next();
        });
        connect(socket, &QTcpSocket::bytesWritten, socket, next);
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
    QTcpServer server { this };
};

double statusMiB(const QByteArray& field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
}

// Starts the peak resident memory over from now.
bool resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

// Sends the metadata request and waits for its record; false when none came.
bool fetchMetaData()
{
    QObject context;
    bool done = false;
    bool stored = false;
    requestModel<MetaDataModel>(
        MetaDataRoutes::metaData(), &context,
        [&](const AnyModel& model) {
            if (std::optional<MetaDataModel> meta = model.as<MetaDataModel>()) {
                AppConstants::shared().appMetaData = std::move(*meta);
                stored = true;
            }
            done = true;
        },
        [&](const CustomAPIError&) { done = true; });
    return BenchWait::until([&] { return done; }, 60000) && stored;
}

QList<GoalRow> measureReplyMemory()
{
    GoalRow row { QStringLiteral("memory for a 7 MB reply"), QStringLiteral("MiB"), 0, 0, 4.0 };
    struct Restore {
        NetHooks previous = NetHooks::current();
        ~Restore()
        {
            NetHooks::install(previous);
            KeychainStore::setShared(nullptr);
            AppConstants::shared().appMetaData.reset();
        }
    } restore;
    KeychainStore::setShared(std::make_shared<MemoryKeychain>());

    QThread thread;
    auto* server = new PieceServer(metadataBody(16 * 1024));
    server->moveToThread(&thread);
    thread.start();
    quint16 port = 0;
    QMetaObject::invokeMethod(
        server, [&] { port = server->start(); }, Qt::BlockingQueuedConnection);
    auto stop = qScopeGuard([&] {
        QMetaObject::invokeMethod(
            server, [server] { delete server; }, Qt::BlockingQueuedConnection);
        thread.quit();
        thread.wait();
    });
    NetHooks hooks = NetHooks::current();
    hooks.apiOrigin = [port] { return QStringLiteral("http://127.0.0.1:%1").arg(port); };
    hooks.requestKeyValue = [] { return QStringLiteral("0123456789abcdef0123456789abcdef"); };
    NetHooks::install(hooks);

    // A small reply first: the network machinery's own start is no part of the reply.
    if (!port || !fetchMetaData()) {
        row.failed = true;
        row.note = QStringLiteral("the local reply did not come");
        return { row };
    }
    const QByteArray large = metadataBody(replyBytes);
    QMetaObject::invokeMethod(
        server, [&] { server->body = large; }, Qt::BlockingQueuedConnection);
    AppConstants::shared().appMetaData.reset();
    malloc_trim(0);
    const double before = statusMiB("VmRSS:");
    if (!resetPeak()) {
        row.failed = true;
        row.note = QStringLiteral("the peak memory could not be reset");
        return { row };
    }
    if (!fetchMetaData()) {
        row.failed = true;
        row.note = QStringLiteral("the 7 MB reply did not decode");
        return { row };
    }
    const double peak = statusMiB("VmHWM:");
    row.ours = peak - before;
    row.floor = double(large.size()) / (1024.0 * 1024.0);
    row.note = QStringLiteral(
        "floor: the reply's size; the record stays stored, as the splash keeps it");
    return { row };
}

const int registered = GoalReport::add("2 decode memory", measureReplyMemory);
} // namespace
