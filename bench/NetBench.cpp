#include "GoalReport.h"
#include "net/AuthenticationRoutes.h"
#include "net/ChatRoutes.h"
#include "net/MetaDataRoutes.h"
#include "net/NetHooks.h"
#include "net/TripRoutes.h"
#include "net/UserRoutes.h"
#include "platform/KeychainStore.h"
#include "plugins/network/QtHttpRequest.h"

#include <QElapsedTimer>
#include <QHash>
#include <QNetworkRequest>
#include <QUrl>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <vector>

namespace {
// Keeps the token in memory so that the numbers measure building, not D-Bus.
class BenchKeychain : public KeychainStore {
public:
    bool write(const KeychainItem& item) override
    {
        items.insert(item.service + u'/' + item.account, item);
        return true;
    }
    std::optional<KeychainItem> read(const QString& service, const QString& account) override
    {
        const auto it = items.constFind(service + u'/' + account);
        return it == items.cend() ? std::nullopt : std::optional<KeychainItem>(*it);
    }
    bool remove(const QString& service, const QString& account) override
    {
        return items.remove(service + u'/' + account) > 0;
    }

private:
    QHash<QString, KeychainItem> items;
};

using Routes = std::vector<std::shared_ptr<const URLRequestBuilder>>;

// A mix of the requests the app sends most: GETs with and without a query, POSTs
// with a body, and the three header lists.
Routes routeTable()
{
    auto keychain = std::make_shared<BenchKeychain>();
    keychain->write(
        { QStringLiteral("Device_Id"), QStringLiteral("user_token"), QByteArray(600, 't'), {} });
    KeychainStore::setShared(keychain);
    NetHooks hooks;
    hooks.apiOrigin = [] { return QStringLiteral("https://api.tavro.example"); };
    hooks.requestKeyValue = [] { return QStringLiteral("0123456789abcdef0123456789abcdef"); };
    NetHooks::install(hooks);
    return {
        std::make_shared<MetaDataRoutes>(MetaDataRoutes::metaData()),
        std::make_shared<UserRoutes>(UserRoutes::GetUserProfile()),
        std::make_shared<AuthenticationRoutes>(
            AuthenticationRoutes::Login(QStringLiteral("0501234567"), QStringLiteral("secret"))),
        std::make_shared<TripRoutes>(TripRoutes::updateTripStatus(1234, 5, 24.713552, 46.675296)),
        std::make_shared<ChatRoutes>(ChatRoutes::getLastMessages(4, 10, 77)),
        std::make_shared<UserRoutes>(UserRoutes::contactUs(
            { { QStringLiteral("Message"), QStringLiteral("مرحبا، أحتاج مساعدة") },
                { QStringLiteral("TypeId"), 2 } })),
    };
}

QList<QByteArray> urlsOf(const Routes& routes)
{
    QList<QByteArray> urls;
    for (const auto& route : routes)
        urls.append(route->url());
    return urls;
}

// What a hand-written request for a route would hold, worked out once: its encoded
// URL and its header names and values.
struct HandMade {
    QByteArray url;
    HttpHeaders headers;
    int timeoutMs = 0;
};

QList<HandMade> handMadeOf(const Routes& routes)
{
    QList<HandMade> out;
    for (const auto& route : routes) {
        const std::optional<URLRequest> request = route->makeRequest();
        if (request)
            out.append(
                { request->url, request->headers.entries(), request->timeoutSeconds * 1000 });
    }
    return out;
}

QNetworkRequest byHand(const HandMade& made)
{
    QNetworkRequest request(QUrl::fromEncoded(made.url, QUrl::StrictMode));
    for (const auto& [name, value] : made.headers)
        request.setRawHeader(name, value);
    request.setTransferTimeout(made.timeoutMs);
    request.setAttribute(
        QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(
        QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    return request;
}

template <typename F> double nsOf(int reps, F&& f)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < reps; ++i)
        f();
    return double(timer.nsecsElapsed()) / reps;
}

QList<GoalRow> measureRequests()
{
    // The rows after this one run the app against the local server: they get back the
    // hooks this row replaced with its own origin and key.
    struct RestoreHooks {
        NetHooks previous = NetHooks::current();
        ~RestoreHooks()
        {
            NetHooks::install(previous);
            KeychainStore::setShared(nullptr);
        }
    } restore;
    const Routes routes = routeTable();
    GoalRow row { QStringLiteral("request building, %1 routes").arg(routes.size()),
        QStringLiteral("us"), 0, 0, 1.5 };
    const QList<HandMade> made = handMadeOf(routes);
    if (size_t(made.size()) != routes.size()) {
        row.failed = true;
        return { row };
    }
    const int pairs = GoalReport::pairs(30);
    QList<double> ours, floor;
    for (int i = 0; i < pairs; ++i) {
        floor << nsOf(2000, [&] {
            for (const HandMade& m : made)
                benchmark::DoNotOptimize(byHand(m));
        }) / 1000;
        ours << nsOf(2000, [&] {
            for (const auto& route : routes)
                benchmark::DoNotOptimize(QtHttpRequest::make(route->makeRequest()->httpRequest()));
        }) / 1000;
    }
    row.ours = GoalReport::median(ours);
    row.floor = GoalReport::median(floor);
    row.note = QStringLiteral("floor: QNetworkRequest with the same headers set by hand; "
                              "medians of %1 pairs")
                   .arg(pairs);
    return { row };
}

const int registered = GoalReport::add("3 requests", measureRequests);
} // namespace

// The finished Qt request for each route of the table: URL with query, headers
// (token and key read anew), body.
static void BM_RouteRequests(benchmark::State& state)
{
    const Routes routes = routeTable();
    for (auto _ : state) {
        for (const auto& route : routes)
            benchmark::DoNotOptimize(QtHttpRequest::make(route->makeRequest()->httpRequest()));
    }
    state.SetItemsProcessed(state.iterations() * qint64(routes.size()));
}
BENCHMARK(BM_RouteRequests);

// The same requests built by hand from their worked-out URLs and header values.
static void BM_HandMadeRequests(benchmark::State& state)
{
    const QList<HandMade> made = handMadeOf(routeTable());
    for (auto _ : state) {
        for (const HandMade& m : made)
            benchmark::DoNotOptimize(byHand(m));
    }
    state.SetItemsProcessed(state.iterations() * made.size());
}
BENCHMARK(BM_HandMadeRequests);

// A bare QNetworkRequest for the same URLs, as the baseline.
static void BM_BareRequests(benchmark::State& state)
{
    const QList<QByteArray> urls = urlsOf(routeTable());
    for (auto _ : state) {
        for (const QByteArray& url : urls)
            benchmark::DoNotOptimize(QNetworkRequest(QUrl::fromEncoded(url, QUrl::StrictMode)));
    }
    state.SetItemsProcessed(state.iterations() * urls.size());
}
BENCHMARK(BM_BareRequests);
