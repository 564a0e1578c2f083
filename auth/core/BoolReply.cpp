#include "auth/core/BoolReply.h"

#include "net/EnvelopeResult.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

QString metasMessage(const QByteArray& body)
{
    const QJsonValue metas = QJsonDocument::fromJson(body).object().value(QStringLiteral("metas"));
    const QJsonValue message = metas.toObject().value(QStringLiteral("message"));
    return message.isString() ? message.toString().trimmed() : QString();
}

} // namespace

void BoolReply::handle(const HttpResponse& reply, const std::function<void()>& success,
    const std::function<void(const QString& message)>& failure)
{
    // Other routes answer here with a code record where a flag is read: a record is a
    // yes (read as a flag it would not decode).
    if (reply.status == 200
        && QJsonDocument::fromJson(reply.body).object().value(QStringLiteral("model")).isObject()) {
        success();
        return;
    }
    handleEnvelopeResult<bool>(
        reply,
        [&failure](ErrorType kind, const std::optional<QString>& message) {
            if (message && !message->trimmed().isEmpty()) {
                failure(*message);
                return;
            }
            const ErrorType shown = kind == ErrorType::NoInternetConnection
                ? kind
                : ErrorType(ErrorType::internalServerError);
            failure(shown.message());
        },
        [&](const AnyModel& model) {
            // Only a plain false says no.
            if (model.holds<bool>() && model.as<bool>() == std::optional<bool>(false)) {
                const QString message = metasMessage(reply.body);
                failure(message.isEmpty() ? ErrorType(ErrorType::internalServerError).message()
                                          : message);
                return;
            }
            success();
        });
}
