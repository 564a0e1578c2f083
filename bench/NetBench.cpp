#include "net/AuthenticationRoutes.h"
#include "net/ChatRoutes.h"
#include "net/MetaDataRoutes.h"
#include "net/NetHooks.h"
#include "net/TripRoutes.h"
#include "net/UserRoutes.h"
#include "platform/KeychainStore.h"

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
} // namespace

// The finished Qt request for each route of the table: URL with query, headers
// (token and key read anew), body.
static void BM_RouteRequests(benchmark::State& state)
{
    const Routes routes = routeTable();
    for (auto _ : state) {
        for (const auto& route : routes)
            benchmark::DoNotOptimize(route->makeRequest()->networkRequest());
    }
    state.SetItemsProcessed(state.iterations() * qint64(routes.size()));
}
BENCHMARK(BM_RouteRequests);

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

// Both in one loop; the "ratio" counter is route-built time over bare time.
static void BM_RouteOverBareRatio(benchmark::State& state)
{
    const Routes routes = routeTable();
    const QList<QByteArray> urls = urlsOf(routes);
    using Clock = std::chrono::steady_clock;
    Clock::duration built {}, bare {};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (const auto& route : routes)
            benchmark::DoNotOptimize(route->makeRequest()->networkRequest());
        const auto t1 = Clock::now();
        for (const QByteArray& url : urls)
            benchmark::DoNotOptimize(QNetworkRequest(QUrl::fromEncoded(url, QUrl::StrictMode)));
        const auto t2 = Clock::now();
        built += t1 - t0;
        bare += t2 - t1;
    }
    state.counters["ratio"] = bare.count() > 0 ? double(built.count()) / double(bare.count()) : 0;
}
BENCHMARK(BM_RouteOverBareRatio);
