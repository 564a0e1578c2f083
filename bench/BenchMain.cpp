// tavro_bench: the Google Benchmark micro benchmarks, then the goal table (ours, the
// floor measured in the same run, ratio). --goals-only skips the micro benchmarks,
// --goal=TEXT keeps the goals whose key contains TEXT. Run with --empty-window the
// program is the floor of start-up: an empty phone-sized Qt Widgets window that
// prints the app's first-frame line when first painted and quits.
#include "GoalReport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {
class EmptyWindow : public QWidget {
public:
    explicit EmptyWindow(const QElapsedTimer& since)
        : since(since)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (painted)
            return;
        painted = true;
        std::printf(
            "tavro: first frame painted after %lld ms\n", static_cast<long long>(since.elapsed()));
        std::fflush(stdout);
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    }

private:
    const QElapsedTimer& since;
    bool painted = false;
};

int runEmptyWindow(int argc, char** argv)
{
    QElapsedTimer since;
    since.start();
    QApplication app(argc, argv);
    EmptyWindow window(since);
    window.resize(390, 844);
    window.show();
    return app.exec();
}
} // namespace

int main(int argc, char** argv)
{
    bool goalsOnly = false;
    QString only;
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--empty-window") == 0)
            return runEmptyWindow(argc, argv);
        if (std::strcmp(argv[i], "--goals-only") == 0)
            goalsOnly = true;
        else if (std::strncmp(argv[i], "--goal=", 7) == 0)
            only = QString::fromUtf8(argv[i] + 7);
        else
            rest.push_back(argv[i]);
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int restCount = int(rest.size());
    rest.push_back(nullptr);
    QApplication app(restCount, rest.data());
    if (!goalsOnly) {
        benchmark::Initialize(&restCount, rest.data());
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    return GoalReport::report(only) ? 0 : 1;
}
