#pragma once

#include "net/Parameters.h"

#include <QByteArray>
#include <QString>

// Builds GET URLs with a query sorted by key. The result is already percent-encoded
// and is handed to Qt as it stands, so nothing re-normalises it.
class UrlConstantForGenericNetwork {
public:
    // baseURL + "/" + path, then one "key=value" pair per entry in ascending key order
    // (Unicode scalar order), joined with "?" for the first pair unless the text
    // already holds a "?", and "&" otherwise. The base and the path are not encoded.
    static QByteArray makeURL(
        const QString& baseURL, const Parameters& parameters, const QString& path);
    // The query part of makeURL onto an address made already (its base and path).
    static QByteArray withQuery(QByteArray url, const Parameters& parameters);

    // The query-value character set: ASCII letters, digits and - . _ ~ ! $ ' ( ) * , ; : @ /
    // stay; every other UTF-8 byte becomes %XX (upper-case hex).
    static QByteArray encodeQueryComponent(const QString& text);
    // A value's plain text in the query: text as is, integers in decimal, decimals in
    // their shortest round-trip form with a digit after the point, "true"/"false".
    static QString plainText(const QVariant& value);
    // 24 -> "24.0", 150.5 -> "150.5", 1e-05 -> "1e-05", 1e16 -> "1e+16".
    static QString decimalText(double value);
    // Parameter keys in the order the query lists them.
    static QStringList sortedKeys(const Parameters& parameters);
};
