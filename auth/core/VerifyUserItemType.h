#pragma once

#include "auth/core/VerificationRecord.h"

#include <QList>
#include <QString>
#include <optional>

// The three things an account can have verified, in the order the list shows them.
enum class VerifyUserItemType { email, phone, identity };

namespace VerifyUserItem {

const QList<VerifyUserItemType>& allCases();
QString iconName(VerifyUserItemType type);
QString titleKey(VerifyUserItemType type);
QString confirmationTitleKey(VerifyUserItemType type);

// Without a record: the current user's state. With another person's record: that
// record's values only; an absent flag is not verified.
bool isVerified(VerifyUserItemType type, const std::optional<VerificationRecord>& record = {});
// The e-mail address, the phone with its key, or the identity explanation key's text;
// an absent value is empty (a phone without key and number is a single blank).
QString detailText(VerifyUserItemType type, const std::optional<VerificationRecord>& record = {});

} // namespace VerifyUserItem
