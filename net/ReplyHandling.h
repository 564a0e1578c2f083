#pragma once

#include "net/AnyModel.h"
#include "net/CustomAPIError.h"
#include "net/FastJsonDocument.h"
#include "net/GenericModelsCodable.h"
#include "net/InvalidKeyStep.h"
#include "net/NetHooks.h"
#include "net/StreamedEnvelope.h"
#include "net/URLRequestBuilder.h"
#include "platform/HttpClient.h"

#include <QObject>
#include <functional>

// The common road of replies that carry a decoded model: send a route's request,
// classify the reply by its status, decode the envelope, and call exactly one of
// the callbacks on the main thread while the context object lives.
namespace ReplyHandling {

using Success = std::function<void(const AnyModel&)>;
using Failure = std::function<void(const CustomAPIError&)>;

// One JSON value of any kind (object, list, text, number, true/false, null), or
// nothing when the bytes are empty or not exactly one JSON value.
std::optional<QJsonValue> parseJson(const QByteArray& body);

// Sends a built request (nothing: it could not be built) on the shared HTTP client;
// completion runs on the main thread, with status 0 when no reply arrived.
void send(
    const std::optional<URLRequest>& request, QObject* context, HttpClient::Completion completion);
// Same for a request whose body streams from device (the reply takes it over).
void send(const URLRequest& request, QIODevice* body, QObject* context,
    HttpClient::Completion completion);

// The case for an error number from a failure reply's error block.
CustomAPIError errorForCode(qint64 code);

} // namespace ReplyHandling

// Whether a present "model" is of T's JSON kind (record, list, flag, number, text).
// One of another kind is the route's other answer (a flag where a record is read) and
// reads as an absent model; one of T's kind that does not decode is a broken reply.
template <Codable T> bool isModelKind(const QJsonValue& model)
{
    return ModelCodec<T>::encode(T {}).type() == model.type();
}

// The model of a reply body, or nothing when the body does not decode. An object
// with a "model" member yields that member decoded as T (absent when null or of
// another kind), whatever its "metas" and "errors" say; it does not decode when the
// member is of T's kind but no T. Any other object is an envelope: its (absent) model
// when it decodes as one, else it does not decode (read as a bare T it would fabricate
// an empty record). A body that is no object is a bare T.
template <Codable T>
std::optional<std::optional<T>> decodeEnvelope(const std::optional<QByteArray>& body)
{
    using Decoded = std::optional<std::optional<T>>;
    if (!body)
        return std::nullopt;
    if constexpr (requires(JsonStreamValue & value, T & out) {
                      {
                          T::fromStream(value, out)
                          } -> std::same_as<bool>;
                  }) {
        // The largest replies are read in one pass straight into the record; whatever
        // that pass does not read cleanly is read again below, which then decides.
        if (std::optional<T> streamed = StreamedEnvelope::model<T>(*body))
            return Decoded(std::move(streamed));
    }
    if constexpr (requires(const JsonNode& node) { T::fromJson(node); }) {
        // Records that read JsonNodes take the envelope's model straight from the
        // fast parser; a body it refuses, or one without "model", goes the Qt way.
        const FastJsonDocument document(*body);
        if (document.ok()) {
            const std::optional<JsonNode> model = document.root().member(QStringLiteral("model"));
            if (model) {
                if (model->isNull())
                    return Decoded(std::optional<T>());
                std::optional<T> decoded = T::fromJson(*model);
                if (decoded)
                    return Decoded(std::move(decoded));
                return isModelKind<T>(model->toQt()) ? std::nullopt : Decoded(std::optional<T>());
            }
        }
    }
    const std::optional<QJsonValue> json = ReplyHandling::parseJson(*body);
    if (!json)
        return std::nullopt;
    if (json->isObject()) {
        const QJsonObject object = json->toObject();
        if (object.contains(QStringLiteral("model"))) {
            const QJsonValue model = object.value(QStringLiteral("model"));
            if (model.isNull())
                return Decoded(std::optional<T>());
            std::optional<T> decoded = ModelCodec<T>::decode(model);
            if (decoded)
                return Decoded(std::move(decoded));
            return isModelKind<T>(model) ? std::nullopt : Decoded(std::optional<T>());
        }
        if (const auto envelope = GenericModelCodable<T>::fromJson(*json))
            return Decoded(envelope->model);
        return std::nullopt;
    }
    std::optional<T> bare = ModelCodec<T>::decode(*json);
    return bare ? Decoded(std::move(bare)) : std::nullopt;
}

// decodeEnvelope with a body that does not decode read as an absent model.
template <Codable T> std::optional<T> decodeEnvelopeModel(const std::optional<QByteArray>& body)
{
    std::optional<std::optional<T>> decoded = decodeEnvelope<T>(body);
    return decoded ? std::move(*decoded) : std::nullopt;
}

// The error number of a failure reply: "Code", else "result", else 0; nothing when
// the body is missing or is not an envelope whose "model" is a list of T.
template <Codable T> std::optional<qint64> failureErrorNumber(const QByteArray& body)
{
    if (body.isEmpty())
        return std::nullopt;
    const std::optional<QJsonValue> json = ReplyHandling::parseJson(body);
    if (!json)
        return std::nullopt;
    const auto envelope = GenericModelsCodable<T>::fromJson(*json);
    if (!envelope)
        return std::nullopt;
    return envelope->errors ? envelope->errors->errorNumber() : 0;
}

// Status 200 is a success (the model may be absent) when its body decodes, and fails
// as an error body that does not decode (internalServerError) when it does not, as a
// reply too large to be read does; 401 ends the session; any other status fails with
// the case of the reply's error number.
template <Codable T>
void handleEnvelopeResponse(const HttpResponse& reply, const ReplyHandling::Success& success,
    const ReplyHandling::Failure& failure)
{
    if (!reply.hasStatus()) {
        // A reply refused for its size did arrive: the server is at fault, not the
        // connection.
        failure(reply.error == HttpError::replyTooLarge
                ? CustomAPIError(CustomAPIError::internalServerError)
                : CustomAPIError(CustomAPIError::NetworkError));
        return;
    }
    if (reply.status == 200) {
        InvalidKeyStep::reset();
        if (std::optional<std::optional<T>> model = decodeEnvelope<T>(reply.body))
            success(AnyModel::of<T>(std::move(*model)));
        else
            failure(CustomAPIError::internalServerError);
        return;
    }
    if (reply.status == 401) {
        NetHooks::runSessionTimeout();
        failure(CustomAPIError::unauthorized);
        return;
    }
    const std::optional<qint64> number = failureErrorNumber<T>(reply.body);
    const CustomAPIError error = number ? ReplyHandling::errorForCode(*number)
                                        : CustomAPIError(CustomAPIError::internalServerError);
    if (error == CustomAPIError::invalid_tavro_ApiKey)
        InvalidKeyStep::run();
    failure(error);
}

// Sends the route's request and delivers its reply decoded as T. May be called from
// any thread; the callbacks run on the main thread, and not at all once context is
// gone. There is no retry and no cancelling beyond the context.
template <Codable T>
void requestModel(const URLRequestBuilder& route, QObject* context, ReplyHandling::Success success,
    ReplyHandling::Failure failure)
{
    ReplyHandling::send(route.makeRequest(), context,
        [success = std::move(success), failure = std::move(failure)](
            const HttpResponse& reply) { handleEnvelopeResponse<T>(reply, success, failure); });
}
