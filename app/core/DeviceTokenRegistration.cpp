/*
 * Sends the stored push token on a global dispatch queue and records it under
 * AppUser::deviceTokenKey once the reply reads as a DeviceTokenModel. A failed request leaves that
 * entry as it was.
 */
#include "app/core/DeviceTokenRegistration.h"

#include "app/core/DeviceTokenModel.h"
#include "auth/core/AppUser.h"
#include "net/ReplyHandling.h"
#include "net/UserRoutes.h"
#include "platform/Dispatch.h"
#include "platform/UserDefaults.h"

#include <QCoreApplication>

namespace {

const QString appDeviceTokenKey = QStringLiteral("AppDeviceToken");

} // namespace

void DeviceTokenRegistration::send()
{
    const QJsonValue stored = UserDefaults::standard().object(appDeviceTokenKey);
    if (!stored.isString())
        return;
    const QString token = stored.toString();
    // The token is captured by value here and in the reply handler, since send() may have returned
    // before either runs.
    Dispatch::global([token] {
        const UserRoutes route = UserRoutes::addDeviceToken({
            { QStringLiteral("OS"), QStringLiteral("ios") },
            { QStringLiteral("Token"), token },
        });
        requestModel<DeviceTokenModel>(
            route, QCoreApplication::instance(),
            [token](const AnyModel& model) {
                if (model.as<DeviceTokenModel>())
                    UserDefaults::standard().set(AppUser::deviceTokenKey, token);
            },
            [](const CustomAPIError&) {});
    });
}
