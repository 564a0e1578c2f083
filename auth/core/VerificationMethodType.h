#pragma once

#include <QList>
#include <QString>

// The channel of a verification code.
enum class VerificationMethodType { whatsApp, sms };

namespace VerificationMethod {
// whatsApp, then sms: the order the channel popup lists them in.
const QList<VerificationMethodType>& allCases();
QString titleKey(VerificationMethodType type);
QString iconName(VerificationMethodType type);
} // namespace VerificationMethod
