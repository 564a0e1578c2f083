#pragma once

#include "ui/ScreenBase.h"

#include <QColor>
#include <QPointer>
#include <QUrl>

// Shows the PDF document at a URL, fitted to the width and scrollable, under a
// localized title. The document is downloaded without blocking the screen; any
// failure (a refused or unreachable address, an HTTP error, a body that is no PDF)
// shows the error banner "Unable to load PDF." over the empty view. Only https
// addresses are fetched (http on the loopback host for the local server).
class PdfVC : public ScreenBase {
    Q_OBJECT
public:
    static constexpr int timeoutMs = 30000;
    static inline const QString failureMessage = QStringLiteral("Unable to load PDF.");

    // An empty url is none: the screen stays empty, without a message.
    PdfVC(const QUrl& pdfURL, const QString& titleKey);

    QUrl url() const { return pdfURL; }
    QColor statusColor() const { return status; }
    // Null when the PDF plugin is missing (then every document fails to load).
    QWidget* pdfView() const { return view_; }
    // Of the document shown (0 while none is).
    int pageCount() const;
    // True once the document is shown; failed() once the failure has been reported.
    bool isLoaded() const { return loaded_; }
    bool failed() const { return failed_; }

Q_SIGNALS:
    void loadFinished(bool ok);

protected:
    void viewDidLoad() override;

private:
    void loadDocument();
    void fail();
    void received(const QByteArray& body);

    QUrl pdfURL;
    QColor status;
    QWidget* view_ = nullptr;
    bool loaded_ = false;
    bool failed_ = false;
};
