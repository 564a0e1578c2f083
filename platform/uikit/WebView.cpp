/*
 * Hosts the engine's view in a margin-free layout and passes calls on to the shared WebViews,
 * turning its callbacks into signals. While engineView is null the engine is not called: a load
 * reports failure, the URL is empty and a script yields a null value.
 */
#include "platform/uikit/WebView.h"

#include "platform/uikit/WebViews.h"

#include <QTimer>
#include <QVBoxLayout>

WebView::WebView(const QString& profile, QWidget* parent)
    : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    WebViews* engine = WebViews::shared();
    if (!engine)
        return;
    WebViewHandlers handlers;
    handlers.started = [this] {
        loading = true;
        Q_EMIT loadStarted();
    };
    handlers.finished = [this](bool ok) {
        loading = false;
        Q_EMIT loadFinished(ok);
    };
    // Without a policy the answer is false, so set one before loading. It is looked up at each
    // question, so a later change applies from the next navigation.
    handlers.allows = [this](const QUrl& url) { return navigationPolicy && navigationPolicy(url); };
    handlers.refused = [this](const QUrl& url) { Q_EMIT navigationRefused(url); };
    engineView = engine->makeView(this, profile, std::move(handlers));
    column->addWidget(engineView);
}

WebView::~WebView()
{
    // The engine's view goes first: its last signals must not reach a half-destroyed view.
    delete engineView.data();
}

void WebView::load(const HttpRequest& request)
{
    WebViews* engine = engineView ? WebViews::shared() : nullptr;
    if (!engine) {
        // Reported from the event loop, so load() has returned before the signal; the timer is
        // dropped if this view dies first.
        QTimer::singleShot(0, this, [this] { Q_EMIT loadFinished(false); });
        return;
    }
    engine->load(engineView, request.address(), request.headers);
}

void WebView::stop()
{
    if (WebViews* engine = engineView ? WebViews::shared() : nullptr)
        engine->stop(engineView);
}

QUrl WebView::url() const
{
    WebViews* engine = engineView ? WebViews::shared() : nullptr;
    return engine ? engine->url(engineView) : QUrl();
}

void WebView::runJavaScript(const QString& script, std::function<void(const QVariant&)> done)
{
    WebViews* engine = engineView ? WebViews::shared() : nullptr;
    if (!engine) {
        QTimer::singleShot(0, this, [done = std::move(done)] {
            if (done)
                done(QVariant());
        });
        return;
    }
    // The engine may answer after this view is gone; the result is then discarded.
    QPointer<WebView> self = this;
    engine->runJavaScript(engineView, script, [self, done = std::move(done)](const QVariant& v) {
        if (self && done)
            done(v);
    });
}
