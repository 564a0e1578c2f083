#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

// The day's value of the "tavro-key" header, the one value shared by every request.
// Request building reads it on other threads; it is replaced whole, so a reader sees
// the old or the new key.
class RequestKey {
public:
    // The current key: empty until the first computation succeeds.
    static QString value();
    // MD5 of the key followed by the milliseconds of the UTC midnight that starts
    // now's day, as 32 lower-case hex digits; nothing without a key or a valid time.
    static std::optional<QString> forDay(const QString& apiKey, const QDateTime& now);
    // Computes the key for this moment from "API_KEY" and replaces the current one in
    // one step; an absent "API_KEY" keeps the old key.
    static void compute();
    // compute on the shared thread pool.
    static void refresh();
};
