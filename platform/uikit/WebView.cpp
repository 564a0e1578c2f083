#include "platform/uikit/WebView.h"

#include "platform/AppLifetime.h"
#include "platform/HttpClient.h"

#include <QTextBrowser>
#include <QVBoxLayout>

WebView::WebView(QWidget* parent)
    : QWidget(parent)
    , textView(new QTextBrowser(this))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(textView);
    textView->setFrameShape(QFrame::NoFrame);
    textView->setOpenLinks(false);
    textView->setOpenExternalLinks(false);
    connect(textView, &QTextBrowser::anchorClicked, this, &WebView::followLink);
}

// A call still running is aborted with this view, its context.
WebView::~WebView() = default;

HttpClient& WebView::network()
{
    static QPointer<HttpClient> client;
    if (!client) {
        client = new HttpClient;
        AppLifetime::releaseWithApp(client);
    }
    return *client;
}

void WebView::load(const HttpRequest& request)
{
    if (reply) {
        // The earlier page goes unanswered.
        HttpCall* earlier = reply;
        reply = nullptr;
        delete earlier;
    }
    current = request.address();
    HttpRequest page = request;
    // Pages follow their redirects unless they lead from https to http.
    page.redirects = HttpRequest::Redirects::noLessSafe;
    reply = network().send(page, "GET", QByteArray(), this,
        [this](const HttpResponse& response) { finished(response); });
    Q_EMIT loadStarted();
}

void WebView::stop()
{
    if (reply)
        reply->abort();
}

void WebView::finished(const HttpResponse& response)
{
    reply = nullptr;
    const bool ok = response.error == HttpError::none;
    if (response.hasStatus()) {
        // A page the server answered (an error page included) is shown as it came.
        pageHtml = QString::fromUtf8(response.body);
        textView->setHtml(pageHtml);
    }
    Q_EMIT loadFinished(ok);
}

void WebView::followLink(const QUrl& link)
{
    const QUrl target = current.resolved(link);
    if (!navigationPolicy || !navigationPolicy(target)) {
        Q_EMIT navigationRefused(target);
        return;
    }
    load(HttpRequest(target));
}
