/*
 * Downloads a PDF and hands its bytes to the plugin's view. Loading starts from viewDidLoad, and
 * each outcome ends in loadFinished, either from received() or through fail().
 */
#include "ui/PdfVC.h"

#include "platform/HttpClient.h"
#include "ui/AppColors.h"
#include "ui/Localization.h"
#include "ui/PdfViews.h"
#include "ui/WebAddressPolicy.h"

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
    if (PdfViews* pdf = PdfViews::shared()) {
        view_ = pdf->makeView(view());
        layout->addWidget(view_);
    }
    loadDocument();
}

void PdfVC::loadDocument()
{
    if (pdfURL.isEmpty())
        return;
    // Without a plugin view nothing could show the document, so this fails before any download.
    if (!view_ || !WebAddressPolicy::allows(pdfURL, "PDF")) {
        fail();
        return;
    }
    HttpRequest request(pdfURL);
    request.timeoutMs = timeoutMs;
    request.redirects = HttpRequest::Redirects::noLessSafe;
    HttpClient::shared().send(
        request, "GET", QByteArray(), this, [this](const HttpResponse& response) {
            // Only a plain 200 with content goes on to the view; an empty 200 counts as a failure
            // too.
            if (response.status != 200 || response.body.isEmpty()) {
                fail();
                return;
            }
            received(response.body);
        });
}

void PdfVC::received(const QByteArray& body)
{
    PdfViews* pdf = PdfViews::shared();
    if (!pdf) {
        fail();
        return;
    }
    // The view owns the document, so the answer never outlives this screen.
    pdf->show(view_, body, [this](bool ok) {
        // The first outcome stands: once either flag is set, a later report changes nothing.
        if (loaded_ || failed_)
            return;
        if (!ok) {
            fail();
            return;
        }
        // Set before the signal, so a slot that asks isLoaded() gets true.
        loaded_ = true;
        Q_EMIT loadFinished(true);
    });
}

int PdfVC::pageCount() const
{
    PdfViews* pdf = view_ ? PdfViews::shared() : nullptr;
    return pdf ? pdf->pageCount(view_) : 0;
}

void PdfVC::fail()
{
    if (failed_)
        return;
    // Set before the banner and the signal, so a call to fail() from within them returns at once
    // and the failure is reported once.
    failed_ = true;
    showErrorWithMessage(failureMessage);
    Q_EMIT loadFinished(false);
}
