#pragma once

#include <QList>
#include <QStringList>
#include <QUrl>
#include <QWidget>
#include <functional>

// The phone's document picker in import mode: on the desktop a file dialog for the
// given document types. Tests replace the dialog with a chooser of their own.
class DocumentPicker {
public:
    // The file-dialog filters of the licence documents: PDF, PNG, JPEG, spreadsheets,
    // images, text and Word documents.
    static QStringList licenceFilters();

    // The chosen files (at most one here); empty when cancelled.
    using Chooser = std::function<QList<QUrl>(const QStringList& filters)>;
    static QList<QUrl> pick(QWidget* parent, const QStringList& filters);
    // Replaces the dialog; an empty chooser restores it.
    static void setChooser(Chooser chooser);
};
