#pragma once

#include "devserver/DevServer.h"

#include <QHash>
#include <QStringList>
#include <optional>

// The stand-in for the AI trip planner, a small web app: "planner" (a form whose script
// posts the question to "planner/ask" and shows the answer) and "planner/trip" (the
// user's planned trips). The app's keyed request opens a session (a cookie that ends with
// the browser), so the page's own links and script work without the key; without either
// it answers 401. Trips belong to the user the keyed request names by phone, so a new
// browser session of that user finds them again.
class DevPlannerService {
public:
    static inline const QByteArray cookieName = "planner_session";

    // name is the path below "/__services/"; nothing when it is not a planner path.
    std::optional<DevReply> answer(const DevRequest& request, const QString& name);

    // The questions asked in every session, oldest first.
    QStringList questions() const;
    void reset()
    {
        sessions.clear();
        plannedBy.clear();
        asked.clear();
    }

private:
    struct Session {
        QString firstName;
        // The phone the keyed request named; empty without a user.
        QString owner;
        // A session without a user keeps its own trips.
        QStringList questions;
    };

    QStringList& tripsOf(Session& session);
    DevReply page(Session& session, bool trips);
    DevReply ask(Session& session, const DevRequest& request);

    QHash<QByteArray, Session> sessions;
    QHash<QString, QStringList> plannedBy;
    QStringList asked;
};
