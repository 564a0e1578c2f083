#pragma once

#include "auth/core/AppUser.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class DevServer;
struct DevRequest;

// The one way tests sign a devserver user in and read what the app sent.
namespace TestSession {
// The session a sign-in leaves for a devserver user, as a relaunch finds it: its token in
// the keychain, the login flag and the user type in the defaults, read back by AppUser.
// Fails the current test when the keychain refuses the token.
void storeSession(DevServer& server, int userId, UserType type);
// storeSession, and the user's record as the server keeps it held and stored by the app,
// as after a login: a passenger, a captain, or a guide (a passenger whose record says so).
void signIn(DevServer& server, int userId, UserType type);
// "METHOD route?query body": the route under /api/, the query decoded, a JSON body
// compacted (any other body as it is).
QString requestLine(const DevRequest& request);
// The lines of the API requests among requests that keep accepts (all when empty).
QStringList requestLog(
    const QList<DevRequest>& requests, const std::function<bool(const DevRequest&)>& keep = {});
} // namespace TestSession
