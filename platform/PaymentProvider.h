#pragma once

#include "platform/CheckoutTransaction.h"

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
    // The shopper's answer to a confirmation the card asked for.
    virtual void answerChallenge(
        const QString& checkoutId, bool approve, QObject* context, ChallengeCompletion completion);

private:
    void post(const QString& checkoutId, const QString& step, const QByteArray& body,
        QObject* context, std::function<void(const QJsonObject&, const QString& error)> done);
};
