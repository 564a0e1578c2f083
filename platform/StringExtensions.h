#pragma once

#include <QString>
#include <QStringList>

// Text rules shared by every layer.
class StringExtensions {
public:
    // Every Arabic-Indic digit (U+0660 to U+0669) replaced by the ASCII digit of the same
    // value; nothing else changes (Persian digits stay).
    static QString englishDigits(const QString& text);
    // The phone numbers found in the text, in text order, each as it is written there.
    // Numbers without a country code are read as Saudi numbers.
    static QStringList phoneNumbers(const QString& text);
};
