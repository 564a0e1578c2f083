#include "ui/PdfVC.h"

#include "platform/HttpClient.h"
#include "ui/AppColors.h"
#include "ui/Localization.h"
#include "ui/WebAddressPolicy.h"

#include <QBuffer>
#include <QPdfDocument>
#include <QPdfView>
#include <QVBoxLayout>

PdfVC::PdfVC(const QUrl& url, const QString& titleKey)
    : pdfURL(url)
    , status(AppColors::main())
{
    setTitle(L(titleKey));
}

void PdfVC::viewDidLoad()
{
    ViewController::viewDidLoad();
    QPalette palette = view()->palette();
    palette.setColor(QPalette::Window, AppColors::background());
    view()->setPalette(palette);
    view()->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(view());
    layout->setContentsMargins(0, 0, 0, 0);
    view_ = new QPdfView(view());
    view_->setPageMode(QPdfView::PageMode::MultiPage);
    view_->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    layout->addWidget(view_);
    loadDocument();
}

void PdfVC::loadDocument()
{
    if (pdfURL.isEmpty())
        return;
    if (!WebAddressPolicy::allows(pdfURL, "PDF")) {
        fail();
        return;
    }
    QNetworkRequest request(pdfURL);
    request.setTransferTimeout(timeoutMs);
    request.setAttribute(
        QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    HttpClient::shared().send(
        request, "GET", QByteArray(), this, [this](const HttpResponse& response) {
            if (response.status != 200 || response.body.isEmpty()) {
                fail();
                return;
            }
            received(response.body);
        });
}

void PdfVC::received(const QByteArray& body)
{
    doc = new QPdfDocument(this);
    buffer = new QBuffer(this);
    buffer->setData(body);
    buffer->open(QIODevice::ReadOnly);
    connect(doc, &QPdfDocument::statusChanged, this, [this](QPdfDocument::Status state) {
        if (loaded_ || failed_)
            return;
        if (state == QPdfDocument::Status::Ready) {
            view_->setDocument(doc);
            loaded_ = true;
            Q_EMIT loadFinished(true);
        } else if (state == QPdfDocument::Status::Error) {
            fail();
        }
    });
    doc->load(buffer);
    if (!loaded_ && !failed_ && doc->status() == QPdfDocument::Status::Ready) {
        view_->setDocument(doc);
        loaded_ = true;
        Q_EMIT loadFinished(true);
    } else if (!loaded_ && !failed_ && doc->status() == QPdfDocument::Status::Error) {
        fail();
    }
}

void PdfVC::fail()
{
    if (failed_)
        return;
    failed_ = true;
    showErrorWithMessage(failureMessage);
    Q_EMIT loadFinished(false);
}
