#pragma once

#include "platform/HttpRequest.h"
#include "platform/PluginLoader.h"

#include <QString>
#include <QUrl>
#include <QVariant>
#include <QWidget>
#include <QtPlugin>
#include <functional>

// What a web view tells its owner. Each runs on the main thread while the view lives.
struct WebViewHandlers {
    std::function<void()> started;
    std::function<void(bool ok)> finished;
    // Asked before each navigation the page makes (link, form, script, redirect); true loads it.
    std::function<bool(const QUrl&)> allows;
    std::function<void(const QUrl&)> refused;
};

// Web views from the web engine plugin (loaded on first use): the engine and its network
// stack stay out of the app's start-up.
class WebViews {
public:
    virtual ~WebViews() = default;
    // A view on the named profile, whose cookies, storage and cache are kept on disk in the
    // app's data folder and shared by every view of that name. Empty until load().
    virtual QWidget* makeView(QWidget* parent, const QString& profile, WebViewHandlers handlers)
        = 0;
    // Loads url with headers on this one request; the page's sub-requests and later
    // navigations go without them.
    virtual void load(QWidget* view, const QUrl& url, const HttpHeaders& headers) = 0;
    virtual void stop(QWidget* view) = 0;
    virtual QUrl url(const QWidget* view) const = 0;
    // Runs script in the page shown; done gets its result (null for none), later.
    virtual void runJavaScript(
        QWidget* view, const QString& script, std::function<void(const QVariant&)> done)
        = 0;

    static inline const QString pluginName = QStringLiteral("tavro_webengine");
    // Null when the plugin is missing.
    static WebViews* shared() { return PluginLoader::load<WebViews>(pluginName); }
};

#define WebViews_iid "com.tavro.WebViews/1.0"
Q_DECLARE_INTERFACE(WebViews, WebViews_iid)
