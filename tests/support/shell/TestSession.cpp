/*
 * Puts a devserver user's session into the app's own storage and turns recorded requests into text
 * lines that tests can compare. signIn runs storeSession first and then adds the user record;
 * requestLog filters the requests and formats the kept ones through requestLine.
 */
#include "tests/support/shell/TestSession.h"

#include "auth/core/UserModel.h"
#include "devserver/DevServer.h"
#include "platform/KeychainStore.h"
#include "platform/UserDefaults.h"

#include <QJsonDocument>
#include <QUrl>
#include <gtest/gtest.h>

namespace TestSession {

void storeSession(DevServer& server, int userId, UserType type)
{
    KeychainItem item;
    item.service = QStringLiteral("Device_Id");
    item.account = QStringLiteral("user_token");
    item.data = server.state().accounts.issueToken(userId).toUtf8();
    EXPECT_TRUE(KeychainStore::shared().write(item)) << "the keychain kept no token";
    UserDefaults::standard().set(AppUser::isLoginKey, true);
    UserDefaults::standard().set(QStringLiteral("UserTypeID"), int(type));
    // Comes last, so that AppUser reads the token, the flag and the type written above.
    AppUser::shared().reload();
}

void signIn(DevServer& server, int userId, UserType type)
{
    storeSession(server, userId, type);
    const std::optional<UserModel> user
        = UserModel::fromJson(server.state().accounts.userJson(userId));
    // This check does not stop the function: without a record, setUserData still runs, with an
    // empty optional.
    EXPECT_TRUE(user) << "no record of user " << userId;
    AppUser::shared().setUserData(user);
}

QString requestLine(const DevRequest& request)
{
    // Cuts the five characters of "/api/", so a GET of /api/GetLanguages gives "GET GetLanguages".
    // requestLog checks that prefix first; a direct caller has to pass such a path itself.
    QString line = QString::fromLatin1(request.method) + u' ' + request.path.mid(5);
    if (!request.query.isEmpty())
        line += u'?' + QUrl::fromPercentEncoding(request.query);
    if (!request.body.isEmpty()) {
        QJsonParseError error;
        const QJsonDocument json = QJsonDocument::fromJson(request.body, &error);
        line += u' '
            + (error.error == QJsonParseError::NoError
                    ? QString::fromUtf8(json.toJson(QJsonDocument::Compact))
                    : QString::fromUtf8(request.body));
    }
    return line;
}

QStringList requestLog(
    const QList<DevRequest>& requests, const std::function<bool(const DevRequest&)>& keep)
{
    QStringList out;
    for (const DevRequest& request : requests) {
        if (request.path.startsWith(u"/api/") && (!keep || keep(request)))
            out << requestLine(request);
    }
    return out;
}

} // namespace TestSession
