#include "net/ReplyHandling.h"

#include "platform/Dispatch.h"
#include "platform/UserDefaults.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QPointer>
#include <QStringList>

namespace ReplyHandling {

std::optional<QJsonValue> parseJson(const QByteArray& body)
{
    // Wrapping in a list reads any single top-level value, not only objects and lists.
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson('[' + body + ']', &error);
    if (error.error != QJsonParseError::NoError || !document.isArray()
        || document.array().size() != 1)
        return std::nullopt;
    return document.array().first();
}

namespace {
void onMain(QObject* context, std::function<void()> f)
{
    if (Dispatch::isMainThread()) {
        f();
        return;
    }
    QPointer<QObject> guard(context);
    const bool hasContext = context != nullptr;
    Dispatch::main([guard, hasContext, f = std::move(f)] {
        if (!hasContext || guard)
            f();
    });
}

// The client's standard language header: the app's languages, most preferred first, so
// that the server words its texts in the app's language.
QByteArray acceptLanguage()
{
    QStringList languages = UserDefaults::standard().stringList(QStringLiteral("AppleLanguages"));
    if (languages.isEmpty())
        languages = QLocale::system().uiLanguages();
    QByteArray header;
    int weight = 10;
    for (const QString& language : std::as_const(languages)) {
        if (weight <= 1)
            break;
        if (!header.isEmpty())
            header += ", ";
        header += language.toLatin1();
        if (weight < 10)
            header += ";q=0." + QByteArray::number(weight);
        --weight;
    }
    return header;
}

HttpRequest withStandardHeaders(HttpRequest request)
{
    const QByteArray language = acceptLanguage();
    if (!language.isEmpty())
        request.headers.append({ QByteArrayLiteral("Accept-Language"), language });
    return request;
}
} // namespace

void send(
    const std::optional<URLRequest>& request, QObject* context, HttpClient::Completion completion)
{
    if (!request) {
        // Nothing can be sent; report it as a reply that never came, on the main thread.
        QPointer<QObject> guard(context);
        const bool hasContext = context != nullptr;
        Dispatch::main([guard, hasContext, completion = std::move(completion)] {
            if (!hasContext || guard)
                completion(HttpResponse {});
        });
        return;
    }
    onMain(context, [request = *request, context, completion = std::move(completion)] {
        const QByteArray body = request.body.value_or(QByteArray());
        HttpClient::shared().send(withStandardHeaders(request.httpRequest()), request.methodText(),
            body, context, completion);
    });
}

void send(
    const URLRequest& request, QIODevice* body, QObject* context, HttpClient::Completion completion)
{
    onMain(context, [request, body, context, completion = std::move(completion)] {
        HttpClient::shared().send(withStandardHeaders(request.httpRequest()), request.methodText(),
            body, context, completion);
    });
}

CustomAPIError errorForCode(qint64 code)
{
    return CustomAPIError::fromRawValue(code).value_or(CustomAPIError::internalServerError);
}

} // namespace ReplyHandling
