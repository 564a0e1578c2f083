/*
 * Decides which links may leave the app and hands those on. Most openers turn their input into a
 * QUrl and pass it to open, or to openApp for another app's scheme; both run their own check first
 * and then meet in hand, the single way out. The handler, the scheme look-up and the cellular
 * check can be replaced for the whole process. They are kept in plain statics without a lock, so
 * set them and open links on one thread.
 */
#include "app/core/UrlOpener.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QStringList>
#include <QUrlQuery>

namespace {

Q_LOGGING_CATEGORY(openerLog, "tavro.opener")

UrlOpener::Handler& handler()
{
    // Created at the first call, so it is ready whatever the order of static initialisation. Empty
    // means that the desktop service is used.
    static UrlOpener::Handler installed;
    return installed;
}

std::function<bool()>& cellularCheck()
{
    static std::function<bool()> installed;
    return installed;
}

UrlOpener::SchemeCheck& schemeCheck()
{
    static UrlOpener::SchemeCheck installed;
    return installed;
}

// Compares the whole scheme, not a prefix. App schemes are missing here on purpose of the split:
// open refuses "whatsapp:" links, and openApp refuses "https:" ones.
bool allowedScheme(const QString& scheme)
{
    static const QStringList schemes { QStringLiteral("https"), QStringLiteral("http"),
        QStringLiteral("tel"), QStringLiteral("mailto") };
    return schemes.contains(scheme.toLower());
}

// The other apps the code opens by their own fixed scheme.
bool appScheme(const QString& scheme)
{
    static const QStringList schemes { QStringLiteral("whatsapp"), QStringLiteral("fb"),
        QStringLiteral("twitter"), QStringLiteral("tg"), QStringLiteral("comgooglemaps") };
    return schemes.contains(scheme.toLower());
}

// Whether one of groups of the desktop file file associates key with an application.
bool associates(const QString& file, const QStringList& groups, const QString& key)
{
    QFile in(file);
    // A file that is absent or cannot be read associates nothing, and the search goes on with the
    // next directory.
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    bool inGroup = false;
    while (!in.atEnd()) {
        const QString line = QString::fromUtf8(in.readLine()).trimmed();
        if (line.startsWith(u'[')) {
            // Cuts off the brackets, so "[MIME Cache]" is compared as "MIME Cache". Any other
            // heading ends the wanted group.
            inGroup = groups.contains(line.mid(1, line.size() - 2));
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        // A position above 0 rules out lines without "=" (-1) and those with an empty key (0). The
        // value must hold more than semicolons: "x-scheme-handler/tg=;" does not count,
        // "x-scheme-handler/tg=a.desktop;" does.
        if (inGroup && equals > 0 && line.left(equals).trimmed() == key
            && !line.mid(equals + 1).remove(u';').trimmed().isEmpty())
            return true;
    }
    return false;
}

// A freedesktop handler for the scheme: an "x-scheme-handler/<scheme>" association in
// a mimeapps.list or in the applications' mimeinfo.cache.
bool desktopHandlesScheme(const QString& scheme)
{
    const QString key = QStringLiteral("x-scheme-handler/") + scheme.toLower();
    const QStringList lists { QStringLiteral("Default Applications"),
        QStringLiteral("Added Associations") };
    const QStringList applications
        = QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
    // A mimeapps.list is looked for in the configuration and the application directories,
    // mimeinfo.cache only in the latter.
    for (const QString& dir :
        QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation) + applications) {
        if (associates(QDir(dir).filePath(QStringLiteral("mimeapps.list")), lists, key))
            return true;
    }
    for (const QString& dir : applications) {
        if (associates(QDir(dir).filePath(QStringLiteral("mimeinfo.cache")),
                { QStringLiteral("MIME Cache") }, key))
            return true;
    }
    return false;
}

// Makes no check of its own: call it only after canOpen or canOpenApp has accepted the URL.
bool hand(const QUrl& url)
{
    if (handler())
        return handler()(url);
    return QDesktopServices::openUrl(url);
}

// The shortest text that reads back as the same double ("24.7136", not
// "24.713599999999999").
QString coordinate(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace

bool UrlOpener::canOpen(const QUrl& url)
{
    if (!url.isValid() || !allowedScheme(url.scheme()))
        return false;
    if (url.scheme().startsWith(u"http") && url.host().isEmpty())
        return false;
    return true;
}

bool UrlOpener::open(const QUrl& url)
{
    if (!canOpen(url)) {
        // Whatever precedes the first colon may be read as the scheme, so at most 16 characters of
        // it reach the log.
        qCInfo(openerLog) << "refused to open a link with scheme" << url.scheme().left(16);
        return false;
    }
    return hand(url);
}

bool UrlOpener::canOpenApp(const QUrl& url)
{
    if (!url.isValid() || !appScheme(url.scheme()))
        return false;
    return schemeCheck() ? schemeCheck()(url.scheme().toLower())
                         : desktopHandlesScheme(url.scheme());
}

bool UrlOpener::openApp(const QUrl& url)
{
    if (!canOpenApp(url)) {
        qCInfo(openerLog) << "no app opens a link with scheme" << url.scheme().left(16);
        return false;
    }
    return hand(url);
}

std::optional<QUrl> UrlOpener::whatsAppUrl(const QString& number)
{
    QString digits;
    const QString trimmed = number.trimmed();
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        const QChar c = trimmed.at(i);
        if (c >= u'0' && c <= u'9')
            digits += c;
        else if (c == u' ' || (c == u'+' && i == 0))
            continue;
        else
            return std::nullopt;
    }
    // Reached with nothing kept for an empty text, blanks or a lone "+".
    if (digits.isEmpty())
        return std::nullopt;
    return QUrl(QStringLiteral("https://wa.me/") + digits);
}

UrlOpener::Outcome UrlOpener::openWhatsApp(const QString& text)
{
    // A bare number such as "12345" parses to a URL without a scheme, which canOpen refuses, so it
    // goes on to the number path.
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    if (canOpen(url)) {
        open(url);
        return Outcome::opened;
    }
    return openWhatsAppNumber(text);
}

UrlOpener::Outcome UrlOpener::openWhatsAppNumber(const QString& number)
{
    const std::optional<QUrl> url = whatsAppUrl(number);
    if (!url) {
        // Never handed on as a link of its own: a server text that is no number opens
        // nothing. The text itself may be personal data and is not logged.
        qCInfo(openerLog) << "refused to open WhatsApp for a text that is no phone number";
        return Outcome::noNumber;
    }
    return canOpen(*url) && open(*url) ? Outcome::opened : Outcome::notOpened;
}

std::optional<QUrl> UrlOpener::phoneURL(const QString& number)
{
    QString compact;
    for (const QChar c : number) {
        // Blanks and the visual separators a written number carries.
        if (c.isSpace() || c == u'-' || c == u'(' || c == u')' || c == u'.')
            continue;
        // A plus is accepted as long as nothing has been kept before it: "(+12) 3-4" becomes
        // "+1234", while "12+3" and "++1" are rejected.
        if (!((c >= u'0' && c <= u'9') || (c == u'+' && compact.isEmpty())))
            return std::nullopt;
        compact.append(c);
    }
    // Separators alone leave an empty text, and a plus without digits cannot be dialled.
    if (compact.isEmpty() || compact == u"+")
        return std::nullopt;
    // "tel:" and the number as the path: with "tel://" QUrl reads the digits as a host
    // and rewrites them as an IPv4 address.
    QUrl url;
    url.setScheme(QStringLiteral("tel"));
    url.setPath(compact);
    return url;
}

UrlOpener::Outcome UrlOpener::callPhone(const QString& number)
{
    // Asked before the number is looked at, so a device that cannot call reports noCellular even
    // for an unusable number.
    if (cellularCheck() && !cellularCheck()())
        return Outcome::noCellular;
    const std::optional<QUrl> url = phoneURL(number);
    return url && canOpen(*url) && open(*url) ? Outcome::opened : Outcome::notOpened;
}

void UrlOpener::sendMail(const QString& address)
{
    // One plain address only: no second recipient, header fields or encoded tricks.
    if (address.count(u'@') != 1)
        return;
    for (QChar c : address) {
        if (c == u'?' || c == u'&' || c == u',' || c == u'%' || c.isSpace())
            return;
    }
    const QUrl url(QStringLiteral("mailto:") + address, QUrl::StrictMode);
    if (canOpen(url))
        open(url);
}

void UrlOpener::openURLString(const QString& text)
{
    // Strict parsing leaves malformed text as an invalid URL instead of repairing it, and open
    // then refuses it.
    const QUrl url(text, QUrl::StrictMode);
    open(url);
}

void UrlOpener::openAppSettings()
{
    // The permission alert's "Settings" action therefore only closes the alert.
}

void UrlOpener::openDirectionsInMaps(const QString& name, double latitude, double longitude)
{
    // No Google Maps app on the desktop: the system maps' web form, in driving mode.
    QUrl url(QStringLiteral("https://maps.apple.com/"));
    QUrlQuery query;
    // Latitude comes first, then a comma and the longitude.
    query.addQueryItem(
        QStringLiteral("daddr"), coordinate(latitude) + u',' + coordinate(longitude));
    if (!name.isEmpty())
        query.addQueryItem(QStringLiteral("q"), name);
    query.addQueryItem(QStringLiteral("dirflg"), QStringLiteral("d"));
    url.setQuery(query);
    open(url);
}

void UrlOpener::openRouteInMaps(
    double startLatitude, double startLongitude, double endLatitude, double endLongitude)
{
    const QUrl google(QStringLiteral("comgooglemaps://?saddr=") + coordinate(startLatitude) + u','
        + coordinate(startLongitude) + QStringLiteral("&daddr=") + coordinate(endLatitude) + u','
        + coordinate(endLongitude) + QStringLiteral("&directionsmode=driving"));
    // Asked before openApp so that a desktop without the app goes straight to the web form without
    // logging a refusal.
    if (canOpenApp(google)) {
        openApp(google);
        return;
    }
    QUrl url(QStringLiteral("https://maps.apple.com/"));
    QUrlQuery query;
    query.addQueryItem(
        QStringLiteral("saddr"), coordinate(startLatitude) + u',' + coordinate(startLongitude));
    query.addQueryItem(
        QStringLiteral("daddr"), coordinate(endLatitude) + u',' + coordinate(endLongitude));
    query.addQueryItem(QStringLiteral("dirflg"), QStringLiteral("d"));
    url.setQuery(query);
    open(url);
}

// The checks still run before the handler, so it receives only URLs that passed them.
void UrlOpener::setHandler(Handler h)
{
    handler() = std::move(h);
}

void UrlOpener::setSchemeCheck(SchemeCheck check)
{
    // Replaces the look-up alone; the fixed list of app schemes is still tested first.
    schemeCheck() = std::move(check);
}

void UrlOpener::setCellularCheck(std::function<bool()> check)
{
    cellularCheck() = std::move(check);
}
