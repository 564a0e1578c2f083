#pragma once

#include "net/AnyModel.h"
#include "net/ErrorType.h"
#include "net/ReplyHandling.h"

#include <QObject>
#include <functional>
#include <optional>

// The reply road of requests whose payload is a plain JSON value or list: failures
// come as an ErrorType with an optional, already localized message, for list
// screens to show as an empty state.
namespace EnvelopeResult {

using Success = std::function<void(const AnyModel&)>;
using Failure = std::function<void(ErrorType, const std::optional<QString>& message)>;

// The kind of a failed reply from its error block's "Code".
ErrorType errorCode(const std::optional<qint64>& code);

// A failure reply (any status but 200 and 401) turned into its kind and message.
// errors is absent when the body decoded as an envelope without an error block;
// decoded is false when the body was missing or no list envelope of T.
void fail(bool decoded, const std::optional<ErrorModelCodable>& errors, const Failure& failure);

} // namespace EnvelopeResult

// Calls exactly one callback, once, before it returns. Status 200 is a success (the
// value may be absent) when its body decodes, else a server error, as is a reply too
// large to be read; 401 ends the session.
template <Codable T>
void handleEnvelopeResult(const HttpResponse& reply, const EnvelopeResult::Failure& failure,
    const EnvelopeResult::Success& success)
{
    if (!reply.hasStatus()) {
        // A reply refused for its size did arrive: the server is at fault, not the
        // connection.
        failure(reply.error == HttpError::replyTooLarge ? ErrorType::internalServerError
                                                        : ErrorType::NoInternetConnection,
            std::nullopt);
        return;
    }
    if (reply.status == 200) {
        InvalidKeyStep::reset();
        if (std::optional<std::optional<T>> value = decodeEnvelope<T>(reply.body))
            success(AnyModel::of<T>(std::move(*value)));
        else
            failure(ErrorType::internalServerError, std::nullopt);
        return;
    }
    if (reply.status == 401) {
        NetHooks::runSessionTimeout();
        failure(ErrorType::unauthorized, std::nullopt);
        return;
    }
    std::optional<GenericModelsCodable<T>> envelope;
    if (!reply.body.isEmpty()) {
        if (const std::optional<QJsonValue> json = ReplyHandling::parseJson(reply.body))
            envelope = GenericModelsCodable<T>::fromJson(*json);
    }
    EnvelopeResult::fail(envelope.has_value(), envelope ? envelope->errors : std::nullopt, failure);
}

// Sends the route's request on the shared client and hands its reply to
// handleEnvelopeResult on the main thread, while context lives.
template <Codable T>
void requestResult(const URLRequestBuilder& route, QObject* context,
    EnvelopeResult::Success success, EnvelopeResult::Failure failure)
{
    ReplyHandling::send(route.makeRequest(), context,
        [success = std::move(success), failure = std::move(failure)](
            const HttpResponse& reply) { handleEnvelopeResult<T>(reply, failure, success); });
}
