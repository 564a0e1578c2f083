#pragma once

#include "platform/HttpRequest.h"

#include <QPointer>
#include <QUrl>
#include <QVariant>
#include <QWidget>
#include <functional>

// The phone's web view on the web engine (a plugin loaded on first use): it loads one page
// request exactly as built (its headers go with that request only, never with the page's
// sub-requests or later navigations), runs the page's scripts, and keeps cookies and
// storage in a named profile on disk, so they outlast the view. Every navigation the
// page makes is asked of the navigation policy; a refused one goes nowhere. Without the
// plugin the view stays empty and a load finishes as failed.
class WebView : public QWidget {
    Q_OBJECT
public:
    explicit WebView(const QString& profile, QWidget* parent = nullptr);
    ~WebView() override;

    // Answers whether a navigation may load in the view.
    using NavigationPolicy = std::function<bool(const QUrl&)>;
    void setNavigationPolicy(NavigationPolicy policy) { navigationPolicy = std::move(policy); }

    void load(const HttpRequest& request);
    // Ends a load still running; it finishes as failed.
    void stop();
    bool isLoading() const { return loading; }
    QUrl url() const;
    // Runs script in the page; done gets its result later (null without a page).
    void runJavaScript(const QString& script, std::function<void(const QVariant&)> done);
    // The engine's view that shows the page and takes taps and keys; null without the engine.
    QWidget* pageView() const { return engineView; }

Q_SIGNALS:
    void loadStarted();
    void loadFinished(bool ok);
    void navigationRefused(const QUrl& url);

private:
    QPointer<QWidget> engineView;
    NavigationPolicy navigationPolicy;
    bool loading = false;
};
