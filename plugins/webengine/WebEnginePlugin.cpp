/*
 * Makes web views whose navigations the host can refuse, and drives them afterwards through plain
 * QWidget pointers. makeView ties a view to a page and the page to a profile shared by name, so
 * views opened under one name share cookies and storage. The other public methods cast the widget
 * back to a web view; for null or any other widget they do nothing or answer with an empty value.
 */
#include "plugins/webengine/WebEnginePlugin.h"

#include <QCoreApplication>
#include <QWebEngineHttpRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

namespace {

// Asks the owner before each navigation; the page never opens other windows.
class PolicedPage : public QWebEnginePage {
public:
    PolicedPage(QWebEngineProfile* profile, QObject* parent,
        std::function<bool(const QUrl&)> allows, std::function<void(const QUrl&)> refused)
        : QWebEnginePage(profile, parent)
        , allows(std::move(allows))
        , refused(std::move(refused))
    {
    }

protected:
    // The navigation type and the main-frame flag are ignored, so frames inside a page are judged
    // like the page itself. Without an allows closure everything loads.
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override
    {
        if (!allows || allows(url))
            return true;
        if (refused)
            refused(url);
        return false;
    }

private:
    std::function<bool(const QUrl&)> allows;
    std::function<void(const QUrl&)> refused;
};

} // namespace

QWebEngineProfile* WebEnginePlugin::profileNamed(const QString& name)
{
    // operator[] adds a null entry for a new name, and the entry of a destroyed profile is null
    // too, so both cases create one below.
    QPointer<QWebEngineProfile>& profile = profiles[name];
    if (!profile) {
        // A named profile keeps its cookies, local storage and cache on disk under the
        // app's data folder; it lives until the app quits, so they outlast every view.
        profile = new QWebEngineProfile(name, QCoreApplication::instance());
        profile->setPersistentCookiesPolicy(QWebEngineProfile::AllowPersistentCookies);
        profile->setHttpCacheType(QWebEngineProfile::DiskHttpCache);
    }
    return profile;
}

QWidget* WebEnginePlugin::makeView(
    QWidget* parent, const QString& profile, WebViewHandlers handlers)
{
    auto* view = new QWebEngineView(parent);
    // The view is the page's parent because setPage takes no ownership: the page goes with its
    // view while the profile stays.
    auto* page = new PolicedPage(
        profileNamed(profile), view, std::move(handlers.allows), std::move(handlers.refused));
    view->setPage(page);
    if (handlers.started)
        connect(page, &QWebEnginePage::loadStarted, view, handlers.started);
    if (handlers.finished)
        connect(page, &QWebEnginePage::loadFinished, view, handlers.finished);
    return view;
}

void WebEnginePlugin::load(QWidget* widget, const QUrl& url, const HttpHeaders& headers)
{
    auto* view = qobject_cast<QWebEngineView*>(widget);
    if (!view)
        return;
    QWebEngineHttpRequest request(url);
    for (const auto& [name, value] : headers)
        request.setHeader(name, value);
    view->load(request);
}

void WebEnginePlugin::stop(QWidget* widget)
{
    if (auto* view = qobject_cast<QWebEngineView*>(widget))
        view->stop();
}

QUrl WebEnginePlugin::url(const QWidget* widget) const
{
    const auto* view = qobject_cast<const QWebEngineView*>(widget);
    return view ? view->url() : QUrl();
}

void WebEnginePlugin::runJavaScript(
    QWidget* widget, const QString& script, std::function<void(const QVariant&)> done)
{
    auto* view = qobject_cast<QWebEngineView*>(widget);
    if (!view) {
        // The caller still gets an answer, an invalid QVariant, before this method returns; a
        // page's result comes later.
        if (done)
            done(QVariant());
        return;
    }
    view->page()->runJavaScript(script, [done = std::move(done)](const QVariant& result) {
        if (done)
            done(result);
    });
}
