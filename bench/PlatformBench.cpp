#include "platform/UserDefaults.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

// Reading a stored user record happens on every screen that shows the user.
static void BM_UserDefaultsReadObject(benchmark::State& state)
{
    QTemporaryDir dir;
    UserDefaults defaults(dir.path() + QStringLiteral("/d.ini"));
    QJsonObject user;
    for (int i = 0; i < 48; ++i)
        user.insert(QStringLiteral("Key%1").arg(i), QStringLiteral("value %1").arg(i));
    defaults.set(QStringLiteral("AppUserKey"), user);
    for (auto _ : state)
        benchmark::DoNotOptimize(defaults.object(QStringLiteral("AppUserKey")));
}
BENCHMARK(BM_UserDefaultsReadObject);
