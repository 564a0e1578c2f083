#include "app/core/UrlOpener.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QStringList>

namespace {

Q_LOGGING_CATEGORY(openerLog, "tavro.opener")

UrlOpener::Handler& handler()
{
    static UrlOpener::Handler installed;
    return installed;
}

UrlOpener::SchemeCheck& schemeCheck()
{
    static UrlOpener::SchemeCheck installed;
    return installed;
}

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
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    bool inGroup = false;
    while (!in.atEnd()) {
        const QString line = QString::fromUtf8(in.readLine()).trimmed();
        if (line.startsWith(u'[')) {
            inGroup = groups.contains(line.mid(1, line.size() - 2));
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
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

bool hand(const QUrl& url)
{
    if (handler())
        return handler()(url);
    return QDesktopServices::openUrl(url);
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

void UrlOpener::setHandler(Handler h)
{
    handler() = std::move(h);
}

void UrlOpener::setSchemeCheck(SchemeCheck check)
{
    schemeCheck() = std::move(check);
}
