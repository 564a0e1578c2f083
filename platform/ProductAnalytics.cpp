/*
 * Queues analytics events in memory and uploads them as JSON batches. track() appends an event and
 * armFlush() starts a timer on the main thread; when it fires, flush() moves the queue into a
 * batch and posts it, and the reply handler puts the batch back if a later upload may succeed. One
 * mutex guards the token, endpoint, queue and upload flag; it is not recursive, so it must be
 * released before calling a method that locks it.
 */
#include "platform/ProductAnalytics.h"

#include "platform/AppConfig.h"
#include "platform/Dispatch.h"
#include "platform/HttpClient.h"
#include "platform/UserDefaults.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QUuid>

namespace {

const QString distinctIdKey = QStringLiteral("ProductAnalyticsDistinctId");
const QString firstOpenKey = QStringLiteral("ProductAnalyticsFirstOpenTracked");
const QString firstOpenEvent = QStringLiteral("$ae_first_open");
constexpr int uploadTimeoutMs = 30'000;
// Keeps the queue bounded while the endpoint is unreachable for a long time.
constexpr int maxQueued = 1000;

// Recurses through lists and maps so that a date nested in them also becomes UTC text: 14:00 at
// +02:00 is written as 12:00:00.000Z.
QJsonValue toJson(const QVariant& value)
{
    if (value.metaType().id() == QMetaType::QDateTime)
        return value.toDateTime().toUTC().toString(Qt::ISODateWithMs);
    if (value.metaType().id() == QMetaType::QVariantList) {
        QJsonArray array;
        for (const QVariant& v : value.toList())
            array.append(toJson(v));
        return array;
    }
    if (value.metaType().id() == QMetaType::QVariantMap) {
        QJsonObject object;
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            object.insert(it.key(), toJson(it.value()));
        return object;
    }
    return QJsonValue::fromVariant(value);
}

} // namespace

ProductAnalytics& ProductAnalytics::mainInstance()
{
    static ProductAnalytics* instance = new ProductAnalytics();
    return *instance;
}

ProductAnalytics::ProductAnalytics(QObject* parent)
    : QObject(parent)
{
}

void ProductAnalytics::initialize(
    const QString& projectToken, bool trackAutomaticEvents, int flushIntervalSeconds)
{
    {
        QMutexLocker lock(&mutex);
        token = projectToken.trimmed();
        endpoint = QUrl(AppConfig::current().valueOr(AppConfig::analyticsUrl))
                       .toEncoded(QUrl::FullyEncoded);
        flushMs = qMax(1, flushIntervalSeconds) * 1000;
        if (token.isEmpty()) {
            queue.clear();
            flushTimer.cancel();
            return;
        }
        UserDefaults& defaults = UserDefaults::standard();
        // The id is created once and stored, so later runs report under the same one.
        distinctId = defaults.string(distinctIdKey);
        if (distinctId.isEmpty()) {
            distinctId = QUuid::createUuid().toString(QUuid::WithoutBraces);
            defaults.set(distinctIdKey, distinctId);
        }
    }
    if (trackAutomaticEvents && !UserDefaults::standard().boolean(firstOpenKey)) {
        // The flag is stored before the event is queued, so a later initialize() does not queue it
        // again. The lock scope above has ended because track() takes the mutex itself.
        UserDefaults::standard().set(firstOpenKey, true);
        track(firstOpenEvent);
    }
    // armFlush() leaves a pending timer alone, so the old one must go for the new interval to
    // apply.
    flushTimer.cancel();
    armFlush();
}

bool ProductAnalytics::isStarted() const
{
    QMutexLocker lock(&mutex);
    return !token.isEmpty();
}

void ProductAnalytics::track(const QString& event, const QVariantMap& properties)
{
    QMutexLocker lock(&mutex);
    if (token.isEmpty())
        return;
    queue.append(Event { event, properties, QDateTime::currentDateTimeUtc() });
    if (queue.size() > maxQueued)
        queue.removeFirst();
    lock.unlock();
    armFlush();
}

void ProductAnalytics::armFlush()
{
    // The timer lives on the main thread; events may be tracked from any thread.
    if (!Dispatch::isMainThread()) {
        Dispatch::main([this] { armFlush(); }, this);
        return;
    }
    // The first waiting event sets the deadline and later ones do not postpone it: with a 60 s
    // interval, events at 0 s and 50 s leave together at 60 s.
    if (flushTimer.isPending())
        return;
    int ms;
    {
        // An idle app is not woken for nothing: the timer runs only while there is
        // something to send and somewhere to send it.
        QMutexLocker lock(&mutex);
        if (token.isEmpty() || endpoint.isEmpty() || queue.isEmpty())
            return;
        ms = flushMs;
    }
    flushTimer = Clock::shared().schedule(ms, this, [this] {
        flush();
        armFlush();
    });
}

void ProductAnalytics::flush()
{
    if (!Dispatch::isMainThread()) {
        Dispatch::main([this] { flush(); }, this);
        return;
    }
    QList<Event> batch;
    QByteArray url;
    {
        QMutexLocker lock(&mutex);
        // While an upload is under way nothing more is sent; newer events stay queued and the
        // reply handler arms the timer for them.
        if (token.isEmpty() || uploading || queue.isEmpty() || endpoint.isEmpty())
            return;
        batch = queue;
        queue.clear();
        uploading = true;
        url = endpoint;
    }
    const QByteArray body = encodeBatch(batch);
    const HttpRequest request = HttpClient::prepare(url,
        { { QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json") } },
        uploadTimeoutMs);
    HttpClient::shared().send(
        request, QByteArrayLiteral("POST"), body, this, [this, batch](const HttpResponse& reply) {
            QMutexLocker lock(&mutex);
            uploading = false;
            // A rejected batch (4xx) would be rejected again; only transport failures and
            // server errors are kept for the next flush.
            const bool retry = !reply.hasStatus() || reply.status >= 500;
            if (retry && !token.isEmpty()) {
                // The older batch goes in front to keep time order, and trimming then drops the
                // oldest: 700 returned plus 500 new make 1200, of which the first 200 go.
                queue = batch + queue;
                while (queue.size() > maxQueued)
                    queue.removeFirst();
            }
            lock.unlock();
            armFlush();
        });
}

QList<ProductAnalytics::Event> ProductAnalytics::queuedEvents() const
{
    QMutexLocker lock(&mutex);
    return queue;
}

// Clears memory only: the stored id and first-open flag remain, so the next initialize() with a
// token takes up the same id.
void ProductAnalytics::reset()
{
    flushTimer.cancel();
    QMutexLocker lock(&mutex);
    token.clear();
    endpoint.clear();
    queue.clear();
    uploading = false;
    distinctId.clear();
}

QByteArray ProductAnalytics::encodeBatch(const QList<Event>& events) const
{
    // Copied once under the lock, so that the whole batch carries one token and one id; callers
    // must not hold the mutex.
    QString projectToken;
    QString id;
    {
        QMutexLocker lock(&mutex);
        projectToken = token;
        id = distinctId;
    }
    QJsonArray array;
    for (const Event& e : events) {
        QJsonObject properties;
        for (auto it = e.properties.cbegin(); it != e.properties.cend(); ++it)
            properties.insert(it.key(), toJson(it.value()));
        // Inserted after the event's own properties, so these values win over properties of the
        // same name.
        properties.insert(QStringLiteral("token"), projectToken);
        properties.insert(QStringLiteral("distinct_id"), id);
        properties.insert(QStringLiteral("time"), e.time.toMSecsSinceEpoch());
        properties.insert(
            QStringLiteral("$insert_id"), QUuid::createUuid().toString(QUuid::WithoutBraces));
        array.append(QJsonObject {
            { QStringLiteral("event"), e.name },
            { QStringLiteral("properties"), properties },
        });
    }
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}
