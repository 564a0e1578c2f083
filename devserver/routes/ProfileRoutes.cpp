#include "devserver/DevApi.h"
#include "devserver/DevRoutes.h"

#include <QJsonObject>

namespace {
// The user record's key of each preference the app sends; the parcels flag is stored
// under the record's own name.
const QList<QPair<QString, QString>>& preferenceKeys()
{
    static const QList<QPair<QString, QString>> keys {
        { "LikePets", "LikePets" },
        { "LikeSmoking", "LikeSmoking" },
        { "LikeMusic", "LikeMusic" },
        { "HaveChargeMobile", "HaveChargeMobile" },
        { "HaveAirCondition", "HaveAirCondition" },
        { "LikeSpeaking", "LikeSpeaking" },
        { "DeliverPost", "HaveDeliverPost" },
        { "HaveWifi", "HaveWifi" },
    };
    return keys;
}
} // namespace

void addProfileRoutes(DevApi& api)
{
    DevState& state = api.devState();

    api.add("GET", "Logout", [&state](DevCall& call) {
        // Only the token of this session stops working.
        state.revokeToken(call.accessToken);
        return DevApi::model(true);
    });
    api.add("GET", "DeleteAccount", [&state](DevCall& call) {
        std::optional<DevUser> user = state.user(*call.userId);
        if (!user)
            return DevApi::model(false);
        user->profile.insert(QStringLiteral("IsDeleted"), true);
        state.addUser(*user);
        state.revokeTokens(user->id);
        return DevApi::model(true);
    });
    api.add("POST", "ContactUs", [&state](DevCall& call) {
        for (const char* key : { "UserPhoneNumber", "UserName", "UserEmail", "Message" }) {
            if (!call.body.value(QLatin1String(key)).isString())
                return DevApi::error(400, 48, QStringLiteral("Result_error_invalid_Parameters"));
        }
        return DevApi::model(state.addContactMessage(*call.userId, call.body));
    });
    api.add("POST", "EditPreferences", [&state](DevCall& call) {
        std::optional<DevUser> user = state.user(*call.userId);
        if (!user)
            return DevApi::error(400, 48, QStringLiteral("Result_error_invalid_Parameters"));
        for (const auto& [sent, stored] : preferenceKeys()) {
            if (!call.body.value(sent).isBool())
                return DevApi::error(400, 48, QStringLiteral("Result_error_invalid_Parameters"));
        }
        for (const auto& [sent, stored] : preferenceKeys())
            user->profile.insert(stored, call.body.value(sent).toBool());
        state.addUser(*user);
        return DevApi::model(state.userJson(user->id, call.accessToken));
    });
}
