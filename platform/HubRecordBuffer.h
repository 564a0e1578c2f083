#pragma once

#include <QByteArray>
#include <QList>

// Cuts the incoming byte stream into records at the 0x1E separator. A frame may hold
// several records, and a record may arrive split over several frames.
class HubRecordBuffer {
public:
    // Larger unfinished records than this are refused rather than buffered forever.
    static constexpr qsizetype maxPending = 16 * 1024 * 1024;

    // Appends data and returns the records it completes (separator removed, empty
    // records skipped). Returns false, keeping nothing, when the unfinished rest
    // grows beyond maxPending.
    bool append(const QByteArray& data, QList<QByteArray>& records);
    void clear() { pending.clear(); }
    qsizetype pendingSize() const { return pending.size(); }

private:
    QByteArray pending;
};
