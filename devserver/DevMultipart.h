#pragma once

#include "devserver/DevServer.h"

#include <QByteArray>
#include <QList>
#include <optional>

// The parts of a multipart/form-data request body, as the tourism application sends them.
struct DevMultipart {
    struct Part {
        QByteArray name;
        QByteArray fileName;
        bool hasFileName = false;
        QByteArray contentType;
        QByteArray body;
    };
    // Nothing when the boundary is missing or the body does not follow it.
    static std::optional<QList<Part>> parts(const DevRequest& request);
};
