#include "platform/uikit/WebView.h"

#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkReply>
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

WebView::~WebView()
{
    if (reply) {
        reply->disconnect(this);
        reply->abort();
    }
}

QNetworkAccessManager& WebView::network()
{
    static QNetworkAccessManager* manager = [] {
        auto* m = new QNetworkAccessManager;
        m->setCookieJar(new QNetworkCookieJar(m));
        m->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
        return m;
    }();
    return *manager;
}

void WebView::load(const QNetworkRequest& request)
{
    if (reply) {
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    current = request.url();
    reply = network().get(request);
    connect(reply, &QNetworkReply::finished, this, &WebView::finished);
    Q_EMIT loadStarted();
}

void WebView::stop()
{
    if (reply)
        reply->abort();
}

void WebView::finished()
{
    QNetworkReply* done = reply;
    reply = nullptr;
    if (!done)
        return;
    done->deleteLater();
    const bool ok = done->error() == QNetworkReply::NoError;
    if (done->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid()) {
        // A page the server answered (an error page included) is shown as it came.
        pageHtml = QString::fromUtf8(done->readAll());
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
    load(QNetworkRequest(target));
}
