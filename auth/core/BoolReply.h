#pragma once

#include "platform/HttpClient.h"

#include <QString>
#include <functional>

// The reply road of the routes that answer with a Boolean (password reset). The
// server says no by a model of exactly false, with its reason in "metas"; every
// failure carries a text to show, never an empty one.
namespace BoolReply {

// Exactly one callback runs, before returning. Success: status 200 with a model
// that is not false (true, absent, or another record). Failure: the handler's
// message, else the no-connection or internal-server-error text.
void handle(const HttpResponse& reply, const std::function<void()>& success,
    const std::function<void(const QString& message)>& failure);

} // namespace BoolReply
