/*
 * Keeps an editable copy of the stored user's preference switches and turns it into table cells
 * and a request body. Edits touch only this copy until save() sends it whole; a reply that carries
 * a user then replaces the stored record and notifies the screen. Record fields and request keys
 * are two separate mappings over the same enum, so a new type needs an entry in allTypes, fieldOf
 * and requestKey.
 */
#include "profile/UserPreferencesPresenter.h"

#include "auth/core/AppUser.h"
#include "net/ReplyHandling.h"
#include "net/UserRoutes.h"
#include "platform/uikit/ImageAssets.h"
#include "profile/PreferenceTableViewCell.h"
#include "profile/PreferenceView.h"
#include "ui/ImageView.h"
#include "ui/Localization.h"

#include <QCheckBox>
#include <QLabel>

namespace {
const QList<UserPreferenceType>& allTypes()
{
    // The order here is also the row order on the screen, because the constructor fills the
    // preference list from it: row 0 is travelBag, row 7 is wifi.
    static const QList<UserPreferenceType> types { UserPreferenceType::travelBag,
        UserPreferenceType::smoke, UserPreferenceType::music, UserPreferenceType::charger,
        UserPreferenceType::airCondition, UserPreferenceType::speaking,
        UserPreferenceType::delivery, UserPreferenceType::wifi };
    return types;
}

// The user record's field of the type; luggage lives in the pets field.
std::optional<bool> fieldOf(const UserModel& user, UserPreferenceType type)
{
    switch (type) {
    case UserPreferenceType::travelBag:
        return user.likePets;
    case UserPreferenceType::smoke:
        return user.likeSmoking;
    case UserPreferenceType::music:
        return user.likeMusic;
    case UserPreferenceType::charger:
        return user.haveChargeMobile;
    case UserPreferenceType::airCondition:
        return user.haveAirCondition;
    case UserPreferenceType::speaking:
        return user.likeSpeaking;
    case UserPreferenceType::delivery:
        return user.haveDeliverPost;
    case UserPreferenceType::wifi:
        return user.haveWifi;
    }
    // With no default label above, a compiler that checks enum switches can report a type that was
    // left out.
    return std::nullopt;
}
} // namespace

UserPreferencesPresenter::UserPreferencesPresenter(QObject* screen)
    : QObject(screen)
    , view(screen)
{
    const std::optional<UserModel>& user = AppUser::shared().userData();
    // A missing user and an unset field both start as off, so "never answered" is sent as false on
    // the next save.
    for (UserPreferenceType type : allTypes())
        preferences.append(
            UserPreference { type, user ? fieldOf(*user, type).value_or(false) : false });
}

PreferenceView* UserPreferencesPresenter::liveView() const
{
    return view.get();
}

QString UserPreferencesPresenter::requestKey(UserPreferenceType type)
{
    switch (type) {
    case UserPreferenceType::travelBag:
        return QStringLiteral("LikePets");
    case UserPreferenceType::smoke:
        return QStringLiteral("LikeSmoking");
    case UserPreferenceType::music:
        return QStringLiteral("LikeMusic");
    case UserPreferenceType::charger:
        return QStringLiteral("HaveChargeMobile");
    case UserPreferenceType::airCondition:
        return QStringLiteral("HaveAirCondition");
    case UserPreferenceType::speaking:
        return QStringLiteral("LikeSpeaking");
    case UserPreferenceType::delivery:
        // Unlike the record's field haveDeliverPost, this key has no "Have" in front.
        return QStringLiteral("DeliverPost");
    case UserPreferenceType::wifi:
        return QStringLiteral("HaveWifi");
    }
    return {};
}

void UserPreferencesPresenter::configure(PreferenceTableViewCell* cell, int row) const
{
    // A row outside the list leaves the cell as it was.
    if (!cell || row < 0 || row >= preferences.size())
        return;
    const UserPreference& preference = preferences.at(row);
    cell->preferenceNameLabel->setText(L(rawValue(preference.type)));
    cell->iconName = iconName(preference.type);
    cell->preferenceImageView->setImage(ImageAssets::image(cell->iconName, QSize(28, 28)));
    // Signals stay blocked until the end of the method, so showing the stored state is not
    // reported as a change made by the user.
    const QSignalBlocker quiet(cell->switchButton);
    cell->switchButton->setChecked(preference.isActive);
}

// Walks allTypes rather than the list, so the body has a key for all eight types whatever callers
// did through preferenceList(). A type missing from the list goes out as false, and the first
// entry wins if a type appears twice.
QVariantMap UserPreferencesPresenter::parameters() const
{
    QVariantMap body;
    for (UserPreferenceType type : allTypes()) {
        bool active = false;
        for (const UserPreference& preference : preferences) {
            if (preference.type == type) {
                active = preference.isActive;
                break;
            }
        }
        body.insert(requestKey(type), active);
    }
    return body;
}

void UserPreferencesPresenter::save()
{
    view.feedback().showLoader();
    requestModel<UserModel>(
        UserRoutes::editPreferences(parameters()), this,
        [this](const AnyModel& model) {
            view.feedback().dismissLoader();
            std::optional<UserModel> user = model.as<UserModel>();
            // Without a user in the reply, neither the stored record nor the screen is touched.
            if (!user)
                return;
            const std::optional<UserModel>& stored = AppUser::shared().userData();
            // The token in the reply is dropped in favour of the stored one, or left empty when no
            // user is stored. This has to come before setUserData, which replaces the user the
            // token is read from.
            user->token = stored ? stored->token : std::nullopt;
            AppUser::shared().setUserData(user);
            AppUser::shared().saveUser(user);
            if (PreferenceView* v = liveView())
                v->didUpdatePreferences();
        },
        [this](const CustomAPIError& error) {
            view.feedback().dismissLoader();
            view.feedback().showErrorWithMessage(error.message());
        });
}
