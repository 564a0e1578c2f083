/*
 * Sends the steps of a checkout to the payment service and turns its JSON replies into
 * completions. Payments and challenge answers go through post(), which checks the address, sends
 * the body and reduces the reply to a JSON object or an error text. Payment completions then
 * receive a transaction, or none together with a message. Listing stored cards sends its own GET
 * and reports failure as an empty list. With no usable service address the completion runs before
 * the method returns, so callers must be ready for that as well as for a later call.
 */
#include "platform/PaymentProvider.h"

#include "platform/AppConfig.h"
#include "platform/HttpClient.h"
#include "platform/LoopbackAddress.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QUrl>

namespace {

// Not owned. Whoever sets it must restore null before destroying the object, since shared() hands
// it out unchecked.
PaymentProvider* replacement = nullptr;

// A status other than "paid" or "challenge" leaves the type at its default, and the resource path
// is set only when the reply holds it as a string.
CheckoutTransaction transactionFrom(const QString& checkoutId, const QJsonObject& reply)
{
    CheckoutTransaction transaction;
    transaction.checkoutId = checkoutId;
    const QString status = reply.value(QStringLiteral("status")).toString();
    if (status == u"paid")
        transaction.type = CheckoutTransaction::Type::synchronous;
    else if (status == u"challenge")
        transaction.type = CheckoutTransaction::Type::asynchronous;
    if (reply.value(QStringLiteral("resourcePath")).isString())
        transaction.resourcePath = reply.value(QStringLiteral("resourcePath")).toString();
    return transaction;
}

} // namespace

PaymentProvider& PaymentProvider::shared()
{
    static PaymentProvider provider;
    // Chosen anew on each call, so a replacement affects later calls but not references already
    // held.
    return replacement ? *replacement : provider;
}

void PaymentProvider::setShared(PaymentProvider* provider)
{
    replacement = provider;
}

PaymentProvider::PaymentProvider(QObject* parent)
    : QObject(parent)
{
}

// Reads the configuration on each call, so a changed address applies from the next request on.
std::optional<QString> PaymentProvider::serviceUrl()
{
    const std::optional<QString> configured = AppConfig::current().value(AppConfig::paymentUrl);
    if (!configured)
        return std::nullopt;
    const QUrl url(*configured, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    // Card data never travels in the clear beyond this machine.
    const bool loopback = LoopbackAddress::isLoopbackIp(url.host());
    // Plain http needs a numeric loopback address. The name localhost is refused here, because
    // what it resolves to is not known from the text.
    if (url.scheme() != u"https" && !(url.scheme() == u"http" && loopback))
        return std::nullopt;
    QString base = url.toString();
    // The paths appended later begin with a slash, so a base ending in "/pay//" is cut to "/pay".
    while (base.endsWith(u'/'))
        base.chop(1);
    return base;
}

// Calls done with a reply and an empty error, or with an empty reply and an error text. Callers
// tell the two apart by the error alone.
void PaymentProvider::post(const QString& checkoutId, const QString& step, const QByteArray& body,
    QObject* context, std::function<void(const QJsonObject&, const QString& error)> done)
{
    const std::optional<QString> base = serviceUrl();
    if (!base) {
        done({}, QStringLiteral("The payment service is not configured."));
        return;
    }
    // Encoding keeps the id within one path segment: "a/b" becomes "a%2Fb". The step is inserted
    // as it stands, so it must be a plain word such as "payment".
    const QString url = *base + QStringLiteral("/checkouts/")
        + QString::fromLatin1(QUrl::toPercentEncoding(checkoutId)) + u'/' + step;
    const HttpRequest request
        = HttpClient::prepare(url.toUtf8(), { { "Content-Type", "application/json" } }, 30'000);
    HttpClient::shared().send(
        request, "POST", body, context, [done = std::move(done)](const HttpResponse& reply) {
            // Only 200 counts as an answer; even another 2xx status is reported as not accepted.
            // The second text is for exchanges that ended without an HTTP status.
            if (reply.status != 200) {
                done({},
                    reply.hasStatus() ? QStringLiteral("The payment was not accepted.")
                                      : QStringLiteral("The payment service is unreachable."));
                return;
            }
            // A body that is not a JSON object becomes an empty one without an error, so callers
            // then see a missing status.
            done(QJsonDocument::fromJson(reply.body).object(), QString());
        });
}

void PaymentProvider::submitPayment(const QString& checkoutId, const QJsonObject& body,
    QObject* context, TransactionCompletion completion)
{
    post(checkoutId, QStringLiteral("payment"), QJsonDocument(body).toJson(QJsonDocument::Compact),
        context,
        [checkoutId, completion = std::move(completion)](
            const QJsonObject& reply, const QString& error) {
            // The error comes first because the reply is empty when it is set.
            if (!error.isEmpty()) {
                completion(std::nullopt, error);
                return;
            }
            // A declined payment arrives as a normal 200 reply. Its message may be missing, so the
            // absent transaction marks the refusal, not the error text.
            if (reply.value(QStringLiteral("status")).toString() == u"declined") {
                completion(std::nullopt, reply.value(QStringLiteral("message")).toString());
                return;
            }
            completion(transactionFrom(checkoutId, reply), QString());
        });
}

void PaymentProvider::submitCard(const QString& checkoutId, const QString& brand,
    const CardDetails& card, const QString& shopperResultURL, QObject* context,
    TransactionCompletion completion)
{
    QJsonObject body {
        { "brand", brand },
        { "card",
            QJsonObject { { "number", card.number }, { "holder", card.holder },
                { "expiry", card.expiry }, { "cvv", card.cvv } } },
        { "shopperResultUrl", shopperResultURL },
    };
    // The key is left out altogether when the shopper did not ask to keep the card.
    if (card.keep)
        body.insert(QStringLiteral("createRegistration"), true);
    submitPayment(checkoutId, body, context, std::move(completion));
}

void PaymentProvider::submitStoredCard(const QString& checkoutId, const QString& brand,
    const QString& cardId, const QString& shopperResultURL, QObject* context,
    TransactionCompletion completion)
{
    // Only the gateway's id for the card is sent; number and cvv play no part here.
    const QJsonObject body {
        { "brand", brand },
        { "registration", cardId },
        { "shopperResultUrl", shopperResultURL },
    };
    submitPayment(checkoutId, body, context, std::move(completion));
}

void PaymentProvider::storedCards(const QString& checkoutId, QObject* context,
    std::function<void(const QList<StoredCard>&)> completion)
{
    const std::optional<QString> base = serviceUrl();
    if (!base) {
        // The same empty list stands for an unusable address, a failed request and a shopper
        // without cards.
        completion({});
        return;
    }
    const QString url = *base + QStringLiteral("/checkouts/")
        + QString::fromLatin1(QUrl::toPercentEncoding(checkoutId))
        + QStringLiteral("/registrations");
    const HttpRequest request = HttpClient::prepare(url.toUtf8(), {}, 10'000);
    HttpClient::shared().send(request, "GET", QByteArray(), context,
        [completion = std::move(completion)](const HttpResponse& reply) {
            QList<StoredCard> cards;
            if (reply.status == 200) {
                // Each step of this chain yields an empty value when the field is missing or of
                // another type, so a malformed reply ends as an empty list.
                const QJsonArray list = QJsonDocument::fromJson(reply.body)
                                            .object()
                                            .value(QStringLiteral("registrations"))
                                            .toArray();
                for (const QJsonValue& item : list) {
                    const QJsonObject card = item.toObject();
                    const QString id = card.value(QStringLiteral("id")).toString();
                    // The id is what submitStoredCard sends, so an entry without one could not be
                    // paid with. Of three entries whose second lacks an id, two are listed; other
                    // missing fields become empty texts.
                    if (id.isEmpty())
                        continue;
                    cards.append({ id, card.value(QStringLiteral("brand")).toString(),
                        card.value(QStringLiteral("last4")).toString(),
                        card.value(QStringLiteral("expiry")).toString() });
                }
            }
            completion(cards);
        });
}

void PaymentProvider::submitToken(const QString& checkoutId, const QString& brand,
    const QByteArray& tokenData, const QString& shopperResultURL, QObject* context,
    TransactionCompletion completion)
{
    // The token is raw bytes, which a JSON string cannot hold as they are. Base64 makes them plain
    // ASCII: the bytes "abc" travel as "YWJj".
    const QJsonObject body {
        { "brand", brand },
        { "token", QString::fromLatin1(tokenData.toBase64()) },
        { "shopperResultUrl", shopperResultURL },
    };
    post(checkoutId, QStringLiteral("payment"), QJsonDocument(body).toJson(QJsonDocument::Compact),
        context,
        [checkoutId, completion = std::move(completion)](
            const QJsonObject& reply, const QString& error) {
            // Both kinds of failure end in one completion without a transaction. The error of the
            // exchange takes precedence, and the service's message is used only for a declined
            // payment.
            if (!error.isEmpty()
                || reply.value(QStringLiteral("status")).toString() == u"declined") {
                completion(std::nullopt,
                    error.isEmpty() ? reply.value(QStringLiteral("message")).toString() : error);
                return;
            }
            completion(transactionFrom(checkoutId, reply), QString());
        });
}

void PaymentProvider::answerChallenge(
    const QString& checkoutId, bool approve, QObject* context, ChallengeCompletion completion)
{
    const QJsonObject body { { "approve", approve } };
    post(checkoutId, QStringLiteral("challenge"),
        QJsonDocument(body).toJson(QJsonDocument::Compact), context,
        [completion = std::move(completion)](const QJsonObject& reply, const QString& error) {
            // After a failed exchange the reply is empty, so approved is false and the error says
            // why. A challenge the service answers with another status than "paid" also gives
            // false, but with an empty error.
            completion(reply.value(QStringLiteral("status")).toString() == u"paid",
                reply.value(QStringLiteral("redirect")).toString(), error);
        });
}
