#pragma once

#include "platform/PluginLoader.h"

#include <QByteArray>
#include <QWidget>
#include <QtPlugin>
#include <functional>

// PDF views from the PDF plugin (loaded on first use).
class PdfViews {
public:
    virtual ~PdfViews() = default;
    // A view of every page, one under the other, fitted to its width; empty until show().
    virtual QWidget* makeView(QWidget* parent) = 0;
    // Shows the document in body in a view made by makeView. done runs once, maybe before
    // show() returns: true once it is shown, false when body is no readable PDF.
    virtual void show(QWidget* view, const QByteArray& body, std::function<void(bool)> done) = 0;
    // Of the document shown (0 while none is).
    virtual int pageCount(const QWidget* view) const = 0;

    static inline const QString pluginName = QStringLiteral("tavro_pdf");
    // Null when the plugin is missing.
    static PdfViews* shared() { return PluginLoader::load<PdfViews>(pluginName); }
};

#define PdfViews_iid "com.tavro.PdfViews/1.0"
Q_DECLARE_INTERFACE(PdfViews, PdfViews_iid)
