#pragma once

#include <QByteArray>
#include <QList>
#include <functional>

// Starts a program and times it to the first line that contains a marker on its
// standard output. There it stops the program for a moment to read its resident memory
// at that point (so that what the program does next does not count), then lets it
// finish and reads its peak resident memory from the kernel's accounting of that one
// child (wait4).
class ChildProcess {
public:
    struct Result {
        bool sawMarker = false;
        double msToMarker = 0;
        double rssAtMarkerMiB = 0;
        double peakRssMiB = 0;
        QByteArray output; // what it printed up to its marker's line, that line included
    };

    // environment: "NAME=value" entries that replace or extend the bench's own.
    // With endAtMarker the program is ended where it is stopped, instead of finishing:
    // for one that stays open after its line, so that its memory is never read while it
    // is already tearing itself down.
    static Result run(const QByteArray& program, const QList<QByteArray>& arguments,
        const QList<QByteArray>& environment, const QByteArray& marker, int timeoutMs = 20'000,
        bool endAtMarker = false);

    // A window of a running program's life: from when it has printed marker and ready()
    // holds, windowMs long. CPU time is the kernel's accounting of the whole process (its
    // rusage at the end less its account at the start); context switches are summed over
    // its threads, those that end inside the window with their last count.
    struct Window {
        bool ready = false;
        double cpuSeconds = 0;
        double contextSwitches = 0;
        double seconds = 0;
        int threads = 0;
        // With askPaints, its "tavro: paints FRAMES AREA" answers at the start and the end.
        qint64 frames = 0;
        qint64 area = 0;
    };
    static Window watch(const QByteArray& program, const QList<QByteArray>& arguments,
        const QList<QByteArray>& environment, const QByteArray& marker,
        const std::function<bool()>& ready, int windowMs, bool askPaints, int timeoutMs = 30'000);
};
