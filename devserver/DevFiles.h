#pragma once

#include "devserver/DevServer.h"

#include <QString>
#include <optional>

// Plain files under "/files/NAME" (documents and pictures that records point at),
// served from the fixtures folder's "files" subfolder with a type by extension.
class DevFiles {
public:
    static inline const QString prefix = QStringLiteral("/files/");

    // The reply for a path below prefix; 404 for an unknown or unsafe name.
    static DevReply answer(const QString& fixturesDir, const DevRequest& request);
};
