#pragma once

#include "platform/HttpCall.h"

#include <QPointer>
#include <QUrl>
#include <QWidget>
#include <functional>

class HttpClient;
class QTextBrowser;

// The desktop stand-in for the phone's web view: it fetches one page request exactly as
// built (its headers go with that request only, never with later ones) and shows the
// page's HTML. Links inside the page load in the view without the first request's
// headers when the navigation policy allows them; any other link is refused and handed
// to nobody. Cookies live in one jar for the whole run, so they outlast the screen.
class WebView : public QWidget {
    Q_OBJECT
public:
    explicit WebView(QWidget* parent = nullptr);
    ~WebView() override;

    // Answers whether a link the user followed may load in the view.
    using NavigationPolicy = std::function<bool(const QUrl&)>;
    void setNavigationPolicy(NavigationPolicy policy) { navigationPolicy = std::move(policy); }

    void load(const HttpRequest& request);
    // Ends a load still running; it finishes as failed.
    void stop();
    bool isLoading() const { return reply != nullptr; }
    QUrl url() const { return current; }
    // The HTML of the page shown, as received.
    QString html() const { return pageHtml; }
    // Follows a link of the page as a tap would (the policy decides).
    void followLink(const QUrl& link);

    QTextBrowser* browser() const { return textView; }
    // The network client shared by every web view of the run (its own cookies).
    static HttpClient& network();

Q_SIGNALS:
    void loadStarted();
    void loadFinished(bool ok);
    void navigationRefused(const QUrl& url);

private:
    void finished(const HttpResponse& response);

    QTextBrowser* textView = nullptr;
    QPointer<HttpCall> reply;
    QUrl current;
    QString pageHtml;
    NavigationPolicy navigationPolicy;
};
