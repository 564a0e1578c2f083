#pragma once

#include "platform/HttpRequest.h"

#include <QNetworkRequest>

// The Qt request for one of ours: the URL byte for byte, the headers in list order, the
// time-out and the cache and redirect settings.
namespace QtHttpRequest {
QNetworkRequest make(const HttpRequest& request);
}
