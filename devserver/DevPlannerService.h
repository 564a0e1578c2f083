#pragma once

#include "devserver/DevServer.h"

#include <QHash>
#include <QStringList>
#include <optional>

// The stand-in for the AI trip planner, a small web app: "planner" (a form whose script
// posts the question to "planner/ask" and shows the answer) and "planner/trip" (the
// trips planned in the session). The app's keyed request opens a session (a cookie), so
// the page's own links and script work without the key; without either it answers 401.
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
        asked.clear();
    }

private:
    struct Session {
        QString firstName;
        QStringList questions;
    };

    DevReply page(const Session& session, bool trips) const;
    static DevReply ask(Session& session, const DevRequest& request);

    QHash<QByteArray, Session> sessions;
    QStringList asked;
};
