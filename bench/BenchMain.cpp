// tavro_bench: the Google Benchmark micro benchmarks, then the goal table (ours, the
// floor measured in the same run, ratio). --goals-only skips the micro benchmarks,
// --goal=TEXT keeps the goals whose key contains TEXT, --no-goals runs the micro
// benchmarks alone.
#include "GoalReport.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <vector>

int main(int argc, char** argv)
{
    bool goalsOnly = false;
    bool noGoals = false;
    QString only;
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--goals-only") == 0)
            goalsOnly = true;
        else if (std::strcmp(argv[i], "--no-goals") == 0)
            noGoals = true;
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
    if (noGoals)
        return 0;
    return GoalReport::report(only) ? 0 : 1;
}
