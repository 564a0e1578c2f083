/*
 * Builds the address and headers with which the planner page is opened. The page type picks the
 * address, which must pass the loopback check before any header is put together. The user's
 * details are then cut into first name, last name and phone, and go through headerSafe on their
 * way into the header list.
 */
#include "tourism/core/PlannerRequest.h"

#include "platform/LoopbackAddress.h"

// One character outside 0x20 to 0x7e switches the whole text to percent-encoding, spaces included:
// "Jose Luis" stays as it is, while "José Luis" becomes "Jos%C3%A9%20Luis". A line break becomes
// %0A, so it cannot end the header line early.
QByteArray PlannerRequest::headerSafe(const QString& text)
{
    bool plain = true;
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() >= 0x7f) {
            plain = false;
            break;
        }
    }
    if (plain)
        return text.toLatin1();
    // The query's allowed set beyond the unreserved characters.
    return QUrl::toPercentEncoding(text, "!$&'()*+,/:;=?@");
}

bool PlannerRequest::allowsNavigation(const QUrl& url)
{
    return url.isValid()
        && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"));
}

std::optional<PlannerRequest> PlannerRequest::build(QuendalAiType type,
    const std::optional<UserModel>& user, const QString& root, const QString& apiKey)
{
    const QString address = type == QuendalAiType::myTrips ? root + QStringLiteral("/trip") : root;
    // Strict mode makes a malformed address invalid instead of letting QUrl repair it.
    const QUrl url(address, QUrl::StrictMode);
    if (root.isEmpty() || !LoopbackAddress::isSecureOrLoopback(url))
        return std::nullopt;

    // These stay empty without a user, and their headers are still sent with empty values; only
    // the e-mail header is left out when there is no e-mail.
    QString phone;
    QString first;
    QString last;
    std::optional<QString> email;
    if (user) {
        // A key of "+20" and a number of "100" give "20100".
        phone = user->phoneKey.value_or(QString()) + user->phoneNumber.value_or(QString());
        phone.remove(QLatin1Char('+'));
        // Skipping empty parts means repeated or leading spaces yield no blank first name. "Ana
        // Maria Silva" gives "Ana" and "Maria Silva"; a single word leaves the last name empty.
        const QStringList pieces
            = user->name.value_or(QString()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (!pieces.isEmpty()) {
            first = pieces.first();
            last = pieces.mid(1).join(QLatin1Char(' '));
        }
        email = user->email;
    }

    PlannerRequest out;
    out.url = url;
    auto add = [&out](const QByteArray& name, const QByteArray& value) {
        out.headers.append(qMakePair(name, value));
    };
    add("Authorization", "Api-Key " + apiKey.toUtf8());
    add("QUENDAL-FIRST-NAME", headerSafe(first));
    add("QUENDAL-LAST-NAME", headerSafe(last));
    add("QUENDAL-PHONE", headerSafe(phone));
    if (email)
        add("QUENDAL-EMAIL", headerSafe(*email));
    add("quendal-user-agent", "iphone");
    return out;
}
