/*
 * Turns a text into a link for the chosen platform and has the desktop open it, or shows the text
 * in a share sheet. share() picks the route; openShareURL() tries an app link first and a web page
 * second, with the same encoded value in both. The web prefixes join a configured host to a fixed
 * path.
 */
#include "wallet/ShareHelper.h"

#include "app/core/UrlOpener.h"
#include "platform/AppConfig.h"
#include "platform/uikit/ActivityViewController.h"
#include "ui/Localization.h"

#include <QUrl>

namespace {

QString host(const QString& key, const QString& fallback)
{
    QString value = AppConfig::current().valueOr(key, fallback);
    // Trailing slashes are cut because the paths added by the prefix methods begin with one; a
    // configured "host//" becomes "host".
    while (value.endsWith(u'/'))
        value.chop(1);
    return value;
}

void presentShareSheet(const QString& text, ViewController* from)
{
    // Without a screen to present on, no sheet is made.
    if (!from)
        return;
    auto* sheet = new ActivityViewController({ text });
    sheet->copyTitle = L(QStringLiteral("share_sheet_copy"));
    sheet->closeTitle = L(QStringLiteral("share_sheet_close"));
    from->present(sheet, true);
}

} // namespace

QString ShareHelper::facebookWebPrefix()
{
    return host(AppConfig::facebookShareUrl, QStringLiteral("https://www.facebook.com"))
        + QStringLiteral("/sharer/sharer.php?u=");
}

QString ShareHelper::twitterWebPrefix()
{
    return host(AppConfig::twitterShareUrl, QStringLiteral("https://twitter.com"))
        + QStringLiteral("/intent/tweet?text=");
}

QString ShareHelper::telegramWebPrefix()
{
    return host(AppConfig::telegramShareUrl, QStringLiteral("https://t.me"))
        + QStringLiteral("/share/url?url=");
}

QString ShareHelper::encoded(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

void ShareHelper::share(const QString& text, SharePlatform platform, ViewController* from)
{
    switch (platform) {
    case SharePlatform::facebook: {
        // Only a valid link whose text starts with "http", in upper or lower case, takes the link
        // route; plain words and an empty text go to the sheet.
        const QUrl link(text, QUrl::StrictMode);
        if (link.isValid() && text.toLower().startsWith(QStringLiteral("http")))
            openShareURL(QStringLiteral("fb://"), facebookWebPrefix(), text);
        else
            presentShareSheet(text, from);
        return;
    }
    case SharePlatform::twitter:
        openShareURL(QStringLiteral("twitter://post?message="), twitterWebPrefix(), text);
        return;
    case SharePlatform::whatsapp: {
        // The text is encoded before the strict parse, so a space or a stray "%" in it cannot make
        // the link invalid.
        const QUrl link(QStringLiteral("whatsapp://send?text=") + encoded(text), QUrl::StrictMode);
        if (link.isValid() && UrlOpener::canOpenApp(link))
            UrlOpener::openApp(link);
        return;
    }
    case SharePlatform::telegram:
        openShareURL(QStringLiteral("tg://msg?text="), telegramWebPrefix(), text);
        return;
    case SharePlatform::other:
        presentShareSheet(text, from);
        return;
    }
}

void ShareHelper::openShareURL(
    const QString& appPrefix, const QString& webPrefix, const QString& text)
{
    const QString value = encoded(text);
    const QUrl app(appPrefix + value, QUrl::StrictMode);
    if (!app.isValid())
        return;
    // The app comes first, and returning here keeps the web page from opening as well.
    if (UrlOpener::canOpenApp(app)) {
        UrlOpener::openApp(app);
        return;
    }
    const QUrl web(webPrefix + value, QUrl::StrictMode);
    if (web.isValid())
        UrlOpener::open(web);
}
