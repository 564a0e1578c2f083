// Time from starting the app to the splash screen's first painted frame, measured
// from outside: the app prints one line when that frame is painted and quits with
// --exit-after-first-frame.
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
void Startup_FirstFrame(benchmark::State& state)
{
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/.config"));
    for (auto _ : state) {
        QProcess app;
        app.setProcessEnvironment(env);
        app.setProcessChannelMode(QProcess::SeparateChannels);
        QElapsedTimer timer;
        timer.start();
        app.start(QStringLiteral(TAVRO_APP_BINARY), { QStringLiteral("--exit-after-first-frame") });
        bool seen = false;
        while (!seen && app.waitForReadyRead(10000)) {
            while (app.canReadLine()) {
                if (app.readLine().contains("first frame painted")) {
                    seen = true;
                    break;
                }
            }
        }
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        app.waitForFinished(5000);
        if (!seen) {
            state.SkipWithError("the app printed no first-frame line");
            break;
        }
        state.SetIterationTime(ms / 1000.0);
    }
}
BENCHMARK(Startup_FirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
} // namespace
