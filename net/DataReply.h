#pragma once

#include "platform/HttpClient.h"

#include <QByteArray>
#include <QUrl>
#include <optional>

// One finished exchange of the service layer's session: the request as it was sent
// and what came back. response is absent when no HTTP reply arrived (no connection,
// time-out, a request that could not be sent).
struct DataReply {
    QByteArray method;
    QUrl url;
    std::optional<HttpResponse> response;
};
