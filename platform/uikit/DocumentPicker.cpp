/*
 * Returns the document the user picks, from an installed chooser if there is one, otherwise from a
 * file dialog.
 */
#include "platform/uikit/DocumentPicker.h"

#include <QFileDialog>

namespace {
DocumentPicker::Chooser& chooser()
{
    // One static shared by pick() and setChooser(); it starts empty, which means the dialog is
    // used.
    static DocumentPicker::Chooser current;
    return current;
}
} // namespace

QStringList DocumentPicker::licenceFilters()
{
    return { QStringLiteral("PDF (*.pdf)"), QStringLiteral("PNG (*.png)"),
        QStringLiteral("JPEG (*.jpg *.jpeg)"),
        QStringLiteral("Spreadsheets (*.xls *.xlsx *.ods *.csv *.numbers)"),
        QStringLiteral("Images (*.png *.jpg *.jpeg *.gif *.bmp *.heic *.tiff)"),
        QStringLiteral("Text (*.txt)"), QStringLiteral("Word (*.doc)"),
        QStringLiteral("Word (*.docx)") };
}

QList<QUrl> DocumentPicker::pick(QWidget* parent, const QStringList& filters)
{
    if (chooser())
        return chooser()(filters);
    // Blocks until the dialog closes. Qt splits filters at ";;", as in "PDF (*.pdf);;PNG (*.png)".
    const QString path = QFileDialog::getOpenFileName(
        parent, QString(), QString(), filters.join(QStringLiteral(";;")));
    if (path.isEmpty())
        return {};
    return { QUrl::fromLocalFile(path) };
}

void DocumentPicker::setChooser(Chooser replacement)
{
    chooser() = std::move(replacement);
}
