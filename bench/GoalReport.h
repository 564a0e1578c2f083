#pragma once

#include <QList>
#include <QString>
#include <functional>

// One line of the goal table: our figure, the floor measured in the same run, and the
// largest ratio of the two that counts as on target.
struct GoalRow {
    QString name;
    QString unit;
    double ours = 0;
    double floor = 0;
    double limit = 0;
    QString note {};
    bool failed = false; // the measurement itself could not be taken
    // A count with a floor of zero: met when ours is at most limit itself.
    bool absolute = false;
    // Added to limit times the floor: met when ours is at most that sum.
    double allowance = 0;
};

// The goals that one run of tavro_bench checks. Each measuring function registers
// itself at static initialisation and gives one or more rows; report() runs them in
// the order of their keys and prints the table.
class GoalReport {
public:
    using Measure = std::function<QList<GoalRow>()>;

    static int add(const char* key, Measure measure);
    // Prints the table to stdout; false when a row is over its goal or failed.
    static bool report(const QString& only = {});

    // The median of samples (empty gives 0).
    static double median(QList<double> samples);
    // Sample count for the alternating pairs: TAVRO_BENCH_PAIRS, else fallback.
    static int pairs(int fallback);
    // This process's resident memory now.
    static double residentMiB();
};
