#pragma once

#include <QString>

// Compares dotted version texts component by component, numerically where both
// components read as integers.
class VersionChecker {
public:
    enum class ComparisonResult { ascending = -1, same = 0, descending = 1 };

    // The running app's version from the configuration ("appVersion"); "1.0" when unset.
    QString currentAppVersion() const;
    // descending means that first is the newer version.
    static ComparisonResult compare(const QString& first, const QString& second);
};
