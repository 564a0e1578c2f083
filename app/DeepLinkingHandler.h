#pragma once

#include "app/core/DeepLinkingType.h"
#include "net/CustomAPIError.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <optional>

struct UserModel;

// App links: parsing a link of the app's scheme and host into a trip-details or a
// create-trip link, and acting on a link opened while the app runs.
class DeepLinkingHandler : public QObject {
    Q_OBJECT
public:
    static inline const QString detailsPath = QStringLiteral("details");
    static inline const QString createTripPath = QStringLiteral("createTrip");

    static DeepLinkingHandler& shared();

    // The link a URL stands for, by its last path component; nothing when a required
    // parameter is missing or is not its number. Scheme and host are checked by the
    // caller.
    static std::optional<DeepLinkingType> parse(const QUrl& url);
    // Switches to passenger mode, then opens the link's screen for a logged-in user;
    // otherwise keeps the link and signs in with its code (trip details) or shows
    // the login screen (create trip).
    void handle(const DeepLinkingType& link);

    // The percent-decoded value of the first query item with this exact name;
    // nothing for an item without a value or without such an item.
    static std::optional<QString> queryValue(const QUrl& url, const QString& name);
    // Base-10 integers with one optional sign; nothing for anything else or on overflow.
    static std::optional<qint64> parseInteger(const QString& text);
    // Plain finite decimals (period, optional sign and exponent); nothing for empty
    // text, blanks, leftovers, infinities, not-a-number and hexadecimal forms.
    static std::optional<double> parseDecimal(const QString& text);

private:
    DeepLinkingHandler() = default;
    void verify(const TripDetailsLink& link);
    void verified(const std::optional<UserModel>& user);
    void verificationFailed(const CustomAPIError& error);
};
