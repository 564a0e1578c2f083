/*
 * Declares the phone number plug-in, whose methods are const and keep nothing between calls.
 */
#pragma once

#include "platform/PhoneNumbers.h"

#include <QObject>

// PhoneNumbers over libphonenumber.
class PhoneNumbersPlugin : public QObject, public PhoneNumbers {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PhoneNumbers_iid)
    Q_INTERFACES(PhoneNumbers)
public:
    QStringList supportedRegions() const override;
    int callingCode(const QString& region) const override;
    QString mainRegion(int callingCode) const override;
    // Empty when text does not parse; the region serves numbers written without a calling code.
    std::optional<Parsed> parse(const QString& text, const QString& region) const override;
    QStringList findNumbers(const QString& text, const QString& region) const override;
};
