/*
 * Declares a plug-in that makes PDF views and fills them; the documents belong to the view, not to
 * this class.
 */
#pragma once

#include "ui/PdfViews.h"

#include <QObject>

// PdfViews on Qt Pdf.
class PdfPlugin : public QObject, public PdfViews {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PdfViews_iid)
    Q_INTERFACES(PdfViews)
public:
    QWidget* makeView(QWidget* parent) override;
    void show(QWidget* view, const QByteArray& body, std::function<void(bool)> done) override;
    int pageCount(const QWidget* view) const override;
};
