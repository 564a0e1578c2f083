/*
 * Keeps a sorted map of measuring functions and runs them one after another when the table is
 * asked for. A function's rows are printed and flushed once it returns, so a long run shows its
 * progress, and the final result holds only if no row that ran missed its goal.
 */
#include "GoalReport.h"

#include <QFile>
#include <QMap>
#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace {
QMap<QString, GoalReport::Measure>& registry()
{
    // Built on first use, so add() works from another source file's static initialiser whatever
    // order the files are initialised in.
    static QMap<QString, GoalReport::Measure> measures;
    return measures;
}

QByteArray figure(double value, const QString& unit)
{
    // No decimals from 100 up: 123.4 prints as 123, 12.3 as 12.30.
    return (QString::number(value, 'f', value >= 100 ? 0 : 2) + u' ' + unit).toUtf8();
}
} // namespace

int GoalReport::add(const char* key, Measure measure)
{
    // Adding the same key again replaces the earlier function.
    registry().insert(QString::fromLatin1(key), std::move(measure));
    return int(registry().size());
}

double GoalReport::median(QList<double> samples)
{
    if (samples.isEmpty())
        return 0;
    std::sort(samples.begin(), samples.end());
    // For 1, 2, 4, 10 mid is 2, and the result is (2 + 4) / 2 = 3.
    const qsizetype mid = samples.size() / 2;
    return samples.size() % 2 ? samples[mid] : (samples[mid - 1] + samples[mid]) / 2;
}

int GoalReport::pairs(int fallback)
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("TAVRO_BENCH_PAIRS", &ok);
    // Unset, unreadable, zero and negative settings all give the fallback.
    return ok && n > 0 ? n : fallback;
}

double GoalReport::residentMiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    // The second field is the resident size in pages: 2560 pages of 4096 bytes are 10 MiB.
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1
        ? double(fields[1].toLongLong()) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0)
        : 0;
}

bool GoalReport::report(const QString& only)
{
    bool allMet = true;
    std::printf("\n%-44s %14s %14s %8s %8s\n", "goal", "ours", "floor", "ratio", "goal");
    std::fflush(stdout);
    for (auto it = registry().cbegin(); it != registry().cend(); ++it) {
        if (!only.isEmpty() && !it.key().contains(only))
            continue;
        for (const GoalRow& row : it.value()()) {
            const double ratio = row.floor > 0 ? row.ours / row.floor : 0;
            // With a floor of 10, a limit of 1.2 and an allowance of 3, ours may reach 15; without
            // the allowance, 12.
            const bool met = !row.failed
                && (row.absolute            ? row.ours <= row.limit
                        : row.allowance > 0 ? row.ours <= row.limit * row.floor + row.allowance
                                            : ratio <= row.limit);
            allMet &= met;
            const QByteArray ratioText = row.absolute
                ? QByteArray("-")
                : QByteArray(QByteArray::number(ratio, 'f', 3) + 'x');
            const QByteArray limitText = row.absolute
                ? QByteArray("<= ") + QByteArray::number(row.limit)
                : QByteArray(QByteArray::number(row.limit, 'g', 4) + 'x'
                    + (row.allowance > 0 ? QByteArray("+" + QByteArray::number(row.allowance))
                                         : QByteArray()));
            std::printf("%-44s %14s %14s %8s %8s  %s%s%s\n", row.name.toUtf8().constData(),
                figure(row.ours, row.unit).constData(), figure(row.floor, row.unit).constData(),
                ratioText.constData(), limitText.constData(),
                row.failed ? "FAILED"
                    : met  ? "ok"
                           : "OVER",
                row.note.isEmpty() ? "" : "  ", row.note.toUtf8().constData());
            std::fflush(stdout);
        }
    }
    return allMet;
}
