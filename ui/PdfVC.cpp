#include "ui/PdfVC.h"

#include "ui/Localization.h"

PdfVC::PdfVC(const QUrl& url, const QString& titleKey)
    : document(url)
{
    setTitle(L(titleKey));
}
