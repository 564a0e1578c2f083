#pragma once

#include "platform/CheckoutTransaction.h"

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

// A card as typed into the card sheet. It goes only into the request to the payment
// service; nothing keeps or logs it.
struct CardDetails {
    QString number;
    QString holder;
    QString expiry;
    QString cvv;
    // The shopper asked the gateway to keep the card for later payments.
    bool keep = false;
};

// A card the gateway keeps for the shopper: its token and what the sheet shows of it.
// The number stays with the gateway.
struct StoredCard {
    QString id;
    QString brand;
    QString lastFour;
    QString expiry;
};

// The payment gateway's service at the configured "paymentUrl" (https, or http on the
// loopback address only). Tests replace the shared provider with a fake.
class PaymentProvider : public QObject {
    Q_OBJECT
public:
    using TransactionCompletion
        = std::function<void(const std::optional<CheckoutTransaction>&, const QString& error)>;
    using ChallengeCompletion
        = std::function<void(bool approved, const QString& redirect, const QString& error)>;

    static PaymentProvider& shared();
    // Replaces the shared provider (the caller keeps ownership); nullptr restores it.
    static void setShared(PaymentProvider* provider);

    explicit PaymentProvider(QObject* parent = nullptr);

    // The service's base URL; nothing when it is missing or not allowed.
    static std::optional<QString> serviceUrl();

    virtual void submitCard(const QString& checkoutId, const QString& brand,
        const CardDetails& card, const QString& shopperResultURL, QObject* context,
        TransactionCompletion completion);
    // An Apple Pay style payment with the sheet's opaque token.
    virtual void submitToken(const QString& checkoutId, const QString& brand,
        const QByteArray& tokenData, const QString& shopperResultURL, QObject* context,
        TransactionCompletion completion);
    // A payment with a card the gateway kept for the shopper, by its token.
    virtual void submitStoredCard(const QString& checkoutId, const QString& brand,
        const QString& cardId, const QString& shopperResultURL, QObject* context,
        TransactionCompletion completion);
    // The cards the gateway keeps for the shopper of a checkout; empty when there are
    // none or the service cannot say.
    virtual void storedCards(const QString& checkoutId, QObject* context,
        std::function<void(const QList<StoredCard>&)> completion);
    // The shopper's answer to a confirmation the card asked for.
    virtual void answerChallenge(
        const QString& checkoutId, bool approve, QObject* context, ChallengeCompletion completion);

private:
    void post(const QString& checkoutId, const QString& step, const QByteArray& body,
        QObject* context, std::function<void(const QJsonObject&, const QString& error)> done);
    void submitPayment(const QString& checkoutId, const QJsonObject& body, QObject* context,
        TransactionCompletion completion);
};
