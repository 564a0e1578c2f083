#pragma once

#include <QString>
#include <QStringList>

// An ordered record of the calls the app makes into the platform stand-ins (push
// messaging, app events, permissions, badge...), so that start-up order can be
// observed from outside. Thread-safe; never holds secrets (callers record names only).
namespace PlatformCalls {
void record(const QString& call);
QStringList all();
void clear();
} // namespace PlatformCalls
