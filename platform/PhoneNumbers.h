#pragma once

#include "platform/PluginLoader.h"

#include <QStringList>
#include <QtPlugin>
#include <optional>

// Phone regions, calling codes, parsing and finding numbers in text, as the phone's
// own number library knows them. Loaded on first use; shared() is null when the plugin
// is missing, and callers then treat every number as invalid and find none.
class PhoneNumbers {
public:
    struct Parsed {
        QString e164; // empty when it cannot be formatted
        std::optional<quint64> nationalNumber;
        bool valid = false;
        bool validForRegion = false;
    };

    virtual ~PhoneNumbers() = default;
    // Two-letter region codes.
    virtual QStringList supportedRegions() const = 0;
    // 0 for an unknown region.
    virtual int callingCode(const QString& region) const = 0;
    // The main region of a calling code ("ZZ" when there is none).
    virtual QString mainRegion(int callingCode) const = 0;
    // None when text is no number (region: where a number without "+" is dialled).
    virtual std::optional<Parsed> parse(const QString& text, const QString& region) const = 0;
    // The possible numbers in text, as they stand there, in order.
    virtual QStringList findNumbers(const QString& text, const QString& region) const = 0;

    static inline const QString pluginName = QStringLiteral("tavro_phonenumbers");
    static PhoneNumbers* shared() { return PluginLoader::load<PhoneNumbers>(pluginName); }
};

#define PhoneNumbers_iid "com.tavro.PhoneNumbers/1.0"
Q_DECLARE_INTERFACE(PhoneNumbers, PhoneNumbers_iid)
