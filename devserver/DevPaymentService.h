#pragma once

#include "devserver/DevServer.h"

class DevApi;

// The payment gateway's stand-in under "/__services/payments/": card and token
// payments of a checkout opened through "PayForTavro", and the confirmation step of
// cards that ask for one. Test cards come from the "cards" fixture; any other card is
// declined. Only the brand and the last four digits of a card are kept; a card the
// shopper asks to keep ("createRegistration") gets a token that pays later checkouts of
// the same user ("registration") and is listed under "registrations".
class DevPaymentService {
public:
    // name is the path below "/__services/", e.g. "payments/checkouts/ID/payment";
    // nothing when it is not one of this service's paths.
    static std::optional<DevReply> answer(
        DevApi& api, const DevRequest& request, const QString& name);
    // Whether a request's body carries card data that must not be recorded.
    static bool carriesCardData(const QString& path);

    static inline const QString returnLink = QStringLiteral("com.kestrun.Tavro.payments://result");
};
