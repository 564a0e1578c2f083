#include "devserver/DevPaymentService.h"

#include "devserver/DevApi.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

DevReply json(int status, const QJsonObject& body)
{
    return DevReply { .status = status,
        .body = QJsonDocument(body).toJson(QJsonDocument::Compact) };
}

const QRegularExpression& checkoutPath()
{
    static const QRegularExpression path(
        QStringLiteral("^payments/checkouts/([0-9a-f]{32})/(payment|challenge)$"));
    return path;
}

} // namespace

bool DevPaymentService::carriesCardData(const QString& path)
{
    return path.startsWith(QStringLiteral("/__services/payments/checkouts/"));
}

std::optional<DevReply> DevPaymentService::answer(
    DevApi& api, const DevRequest& request, const QString& name)
{
    const QRegularExpressionMatch match = checkoutPath().match(name);
    if (!match.hasMatch())
        return std::nullopt;
    if (request.method != "POST")
        return json(405, { { "error", "POST only" } });
    DevState& state = api.devState();
    const auto checkout = state.checkouts.find(match.captured(1));
    if (checkout == state.checkouts.end())
        return json(404, { { "error", "unknown checkout" } });
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    const QString resourcePath = QStringLiteral("/v1/checkouts/%1/payment").arg(match.captured(1));

    if (match.captured(2) == u"challenge") {
        if (checkout->status != u"challenge")
            return json(409, { { "error", "no confirmation asked" } });
        checkout->status
            = body.value("approve").toBool() ? QStringLiteral("paid") : QStringLiteral("declined");
        return json(200, { { "status", checkout->status }, { "redirect", returnLink } });
    }

    if (checkout->status != u"open")
        return json(409, { { "error", "checkout is not open" } });
    checkout->brand = body.value("brand").toString();
    QString outcome;
    if (body.value("token").isString() && !body.value("token").toString().isEmpty()) {
        outcome = QStringLiteral("paid");
    } else {
        QString number = body.value("card").toObject().value("number").toString();
        number.remove(u' ');
        checkout->lastFour = number.right(4);
        QJsonObject cards;
        if (const std::optional<QByteArray> list
            = api.fixture(QStringLiteral("__services/payments/cards")))
            cards = QJsonDocument::fromJson(*list).object();
        outcome = cards.value(number).toString(QStringLiteral("declined"));
    }
    checkout->status = outcome;
    if (outcome == u"declined")
        return json(200, { { "status", "declined" }, { "message", "The card was declined." } });
    return json(200, { { "status", outcome }, { "resourcePath", resourcePath } });
}
