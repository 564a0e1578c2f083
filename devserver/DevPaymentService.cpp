/*
 * Plays the payment provider for checkouts kept in the wallet state of DevApi. A request is
 * matched by path, then by method, then by checkout id, and ends in one of three actions: listing
 * kept cards, paying, or answering a challenge. The checkout's status drives the order: paying
 * needs "open" and stores the outcome, and a challenge can be answered only while that outcome is
 * "challenge". Paths of other services yield nothing, so the caller can tell them from a refused
 * request.
 */
#include "devserver/DevPaymentService.h"

#include "devserver/DevApi.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUuid>
#include <algorithm>

namespace {

DevReply json(int status, const QJsonObject& body)
{
    return DevReply { .status = status,
        .body = QJsonDocument(body).toJson(QJsonDocument::Compact) };
}

const QRegularExpression& checkoutPath()
{
    // Built once and reused; the first capture is the checkout id, the second the action that
    // answer() branches on.
    static const QRegularExpression path(
        QStringLiteral("^payments/checkouts/([0-9a-f]{32})/(payment|challenge|registrations)$"));
    return path;
}

} // namespace

// Tests the full request path by prefix alone, so it also holds for listings and unknown
// checkouts, whereas answer() matches names without "/__services/".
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
    const bool listing = match.captured(2) == u"registrations";
    if (request.method != (listing ? "GET" : "POST"))
        return json(405, { { "error", listing ? "GET only" : "POST only" } });
    DevState& state = api.devState();
    const auto checkout = state.wallet.checkouts.find(match.captured(1));
    if (checkout == state.wallet.checkouts.end())
        return json(404, { { "error", "unknown checkout" } });
    // Only the shopper of the checkout sees and uses the cards kept for them.
    QList<DevWallet::StoredCard>& kept = state.wallet.storedCards[checkout->userId];
    // Listing comes before any status check, so it works for a checkout in any state and changes
    // nothing in it.
    if (listing) {
        QJsonArray list;
        for (const DevWallet::StoredCard& card : std::as_const(kept))
            list.append(QJsonObject { { "id", card.id }, { "brand", card.brand },
                { "last4", card.lastFour }, { "expiry", card.expiry } });
        return json(200, { { "registrations", list } });
    }
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    const QString resourcePath = QStringLiteral("/v1/checkouts/%1/payment").arg(match.captured(1));

    if (match.captured(2) == u"challenge") {
        if (checkout->status != u"challenge")
            return json(409, { { "error", "no confirmation asked" } });
        // A missing or non-boolean "approve" counts as a refusal. Either way the status leaves
        // "challenge", so a second answer gets 409.
        checkout->status
            = body.value("approve").toBool() ? QStringLiteral("paid") : QStringLiteral("declined");
        return json(200, { { "status", checkout->status }, { "redirect", returnLink } });
    }

    if (checkout->status != u"open")
        return json(409, { { "error", "checkout is not open" } });
    checkout->brand = body.value("brand").toString();
    QString outcome;
    QString keptId;
    // A non-empty token wins over the other ways to pay and needs no card lookup; the checkout's
    // last four digits stay as they were.
    if (body.value("token").isString() && !body.value("token").toString().isEmpty()) {
        outcome = QStringLiteral("paid");
    } else if (body.value("registration").isString()) {
        const QString id = body.value("registration").toString();
        const auto card = std::find_if(kept.cbegin(), kept.cend(),
            [&id](const DevWallet::StoredCard& c) { return c.id == id; });
        // This returns before the status is set, so the checkout stays open and another payment
        // can be tried.
        if (card == kept.cend())
            return json(200, { { "status", "declined" }, { "message", "The card is not known." } });
        checkout->lastFour = card->lastFour;
        outcome = card->outcome;
    } else {
        const QJsonObject card = body.value("card").toObject();
        QString number = card.value("number").toString();
        // Spaces go first because the number is also the lookup key below: "1234 5678" becomes
        // "12345678", with "5678" as its last four.
        number.remove(u' ');
        checkout->lastFour = number.right(4);
        QJsonObject cards;
        if (const std::optional<QByteArray> list
            = api.fixture(QStringLiteral("__services/payments/cards")))
            cards = QJsonDocument::fromJson(*list).object();
        // The fixture maps card numbers to outcomes; an unlisted number or a missing fixture ends
        // as "declined".
        outcome = cards.value(number).toString(QStringLiteral("declined"));
        if (outcome != u"declined" && body.value("createRegistration").toBool()) {
            const QString expiry = card.value("expiry").toString();
            const auto same = std::find_if(kept.cbegin(), kept.cend(), [&](const auto& c) {
                return c.brand == checkout->brand && c.lastFour == checkout->lastFour
                    && c.expiry == expiry;
            });
            // A card with the same brand, last four and expiry keeps its old id and stored
            // outcome, so paying twice with it adds no second entry.
            if (same != kept.cend()) {
                keptId = same->id;
            } else {
                keptId = QUuid::createUuid().toString(QUuid::Id128);
                kept.append({ keptId, checkout->brand, checkout->lastFour, expiry, outcome });
            }
        }
    }
    checkout->status = outcome;
    if (outcome == u"declined")
        return json(200, { { "status", "declined" }, { "message", "The card was declined." } });
    QJsonObject reply { { "status", outcome }, { "resourcePath", resourcePath } };
    // Set only when a typed-in card was to be kept and was not declined.
    if (!keptId.isEmpty())
        reply.insert(QStringLiteral("registrationId"), keptId);
    return json(200, reply);
}
