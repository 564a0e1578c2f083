/*
 * Gives the code channels their list order, title keys and icon names.
 */
#include "auth/core/VerificationMethodType.h"

namespace VerificationMethod {

// Built once on the first call; the returned reference stays valid afterwards.
const QList<VerificationMethodType>& allCases()
{
    static const QList<VerificationMethodType> cases { VerificationMethodType::whatsApp,
        VerificationMethodType::sms };
    return cases;
}

// A two-way choice, as in iconName: a channel added to the enum would get the sms values until it
// has its own branch.
QString titleKey(VerificationMethodType type)
{
    return type == VerificationMethodType::whatsApp ? QStringLiteral("verification_whatsapp")
                                                    : QStringLiteral("verification_sms");
}

QString iconName(VerificationMethodType type)
{
    return type == VerificationMethodType::whatsApp ? QStringLiteral("whatsapp")
                                                    : QStringLiteral("ic_sms");
}

} // namespace VerificationMethod
