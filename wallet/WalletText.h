#pragma once

#include <QString>

// The wallet's number texts.
class WalletText {
public:
    // The localized format of key with its first "%0.Nf" (or "%.Nf") filled with amount
    // written with N decimals ("%0.2f_SAR" and -25.5 give "-25.50 SAR"). A format
    // without such a placeholder is shown as it stands.
    static QString amount(const QString& key, double amount);
    // A percentage floored to whole hundredths, as the prices are, in its shortest
    // form with at least one decimal: 15 gives "15.0", 12.345 "12.34", 0.29 "0.29".
    static QString percentage(double value);
    // The localized format of key with each "%@" filled in turn.
    static QString filled(const QString& key, const QStringList& values);
};
