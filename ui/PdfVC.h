#pragma once

#include "platform/uikit/ViewController.h"

#include <QUrl>

// Shows the PDF document at a URL under a localized title.
class PdfVC : public ViewController {
    Q_OBJECT
public:
    PdfVC(const QUrl& url, const QString& titleKey);

    QUrl url() const { return document; }

private:
    QUrl document;
};
