#pragma once

#include <QString>

// Console logging through Qt's message handler: one line per event. As a last
// guard, bearer credentials that reach a message are masked.
namespace Log {
void install();
QString redact(const QString& message);
} // namespace Log
