#pragma once

#include <QByteArray>
#include <QList>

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
    };

    // environment: "NAME=value" entries that replace or extend the bench's own.
    static Result run(const QByteArray& program, const QList<QByteArray>& arguments,
        const QList<QByteArray>& environment, const QByteArray& marker, int timeoutMs = 20'000);
};
