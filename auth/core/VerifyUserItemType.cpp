/*
 * Answers what the verification list shows for each item: title, icon, state and detail text.
 * State and text come from the record when one is given, otherwise from the user in AppUser, read
 * anew on each call. Title functions return translation keys, while detailText returns finished
 * text.
 */
#include "auth/core/VerifyUserItemType.h"

#include "auth/core/AppUser.h"
#include "net/NetHooks.h"

namespace VerifyUserItem {

const QList<VerifyUserItemType>& allCases()
{
    static const QList<VerifyUserItemType> cases { VerifyUserItemType::email,
        VerifyUserItemType::phone, VerifyUserItemType::identity };
    return cases;
}

QString iconName(VerifyUserItemType type)
{
    switch (type) {
    case VerifyUserItemType::email:
        return QStringLiteral("email-verify");
    case VerifyUserItemType::phone:
        return QStringLiteral("phone-verify");
    case VerifyUserItemType::identity:
        return QStringLiteral("identity-verify");
    }
    // Reached only by a value outside the enum. Without a default branch, compilers can warn when
    // a new item is not handled.
    return {};
}

QString titleKey(VerifyUserItemType type)
{
    switch (type) {
    case VerifyUserItemType::email:
        return QStringLiteral("email_title");
    case VerifyUserItemType::phone:
        return QStringLiteral("phone_number_title");
    case VerifyUserItemType::identity:
        return QStringLiteral("identity");
    }
    return {};
}

QString confirmationTitleKey(VerifyUserItemType type)
{
    return type == VerifyUserItemType::phone ? QStringLiteral("enter_confirmation_code_for_phone")
                                             : QStringLiteral("enter_confirmation_code_for_email");
}

bool isVerified(VerifyUserItemType type, const std::optional<VerificationRecord>& record)
{
    // Another person's card never borrows the viewer's own flags.
    if (record) {
        switch (type) {
        case VerifyUserItemType::email:
            return record->emailVerified.value_or(false);
        case VerifyUserItemType::phone:
            return record->verified.value_or(false);
        case VerifyUserItemType::identity:
            return record->identityNumberVerified.value_or(false);
        }
        // Ends the record branch for good, so no value can fall through to the current user's
        // flags below.
        return false;
    }
    // With nobody signed in there is no user, and each item counts as not verified.
    const std::optional<UserModel>& user = AppUser::shared().userData();
    if (!user)
        return false;
    switch (type) {
    case VerifyUserItemType::email:
        return user->emailVerified.value_or(false);
    case VerifyUserItemType::phone:
        return user->verified.value_or(false);
    case VerifyUserItemType::identity:
        // Stricter than for a record, which has no photo flag: a verified number with the photo
        // flag absent or false gives false.
        return user->identityNumberVerified.value_or(false)
            && user->isIdentityCardPhotoUploaded.value_or(false);
    }
    return false;
}

QString detailText(VerifyUserItemType type, const std::optional<VerificationRecord>& record)
{
    // Handled first because the choices below know only two cases and would treat identity as a
    // phone.
    if (type == VerifyUserItemType::identity)
        return NetHooks::tr(QStringLiteral("identity_verify_desc"));
    if (record) {
        return type == VerifyUserItemType::email ? record->email.value_or(QString())
                                                 : record->fullPhoneNumber();
    }
    const std::optional<UserModel>& user = AppUser::shared().userData();
    if (!user)
        return {};
    if (type == VerifyUserItemType::email)
        return user->email.value_or(QString());
    // Same form as VerificationRecord::fullPhoneNumber, so own and foreign phones look alike. No
    // user at all gives an empty text, not the single blank.
    return user->phoneKey.value_or(QString()) + QLatin1Char(' ')
        + user->phoneNumber.value_or(QString());
}

} // namespace VerifyUserItem
