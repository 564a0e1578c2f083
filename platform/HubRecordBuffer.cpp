/*
 * Keeps the unfinished end of the stream between calls and hands out each completed record.
 */
#include "platform/HubRecordBuffer.h"

#include "platform/HubProtocol.h"

bool HubRecordBuffer::append(const QByteArray& data, QList<QByteArray>& records)
{
    pending.append(data);
    qsizetype start = 0;
    for (;;) {
        const qsizetype end = pending.indexOf(HubProtocol::recordSeparator, start);
        if (end < 0)
            break;
        if (end > start)
            records.append(pending.mid(start, end - start));
        start = end + 1;
    }
    // For the bytes a, 1E, b, 1E, c start is 4, so only c stays.
    pending.remove(0, start);
    if (pending.size() > maxPending) {
        pending.clear();
        return false;
    }
    return true;
}
