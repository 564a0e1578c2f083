#pragma once

#include "ui/ScreenBase.h"

#include <QUrl>

// Shows the PDF document at a URL under a localized title.
class PdfVC : public ScreenBase {
    Q_OBJECT
public:
    PdfVC(const QUrl& url, const QString& titleKey);

    QUrl url() const { return document; }

private:
    QUrl document;
};
