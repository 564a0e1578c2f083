#include "plugins/pdf/PdfPlugin.h"

#include <QBuffer>
#include <QPdfDocument>
#include <QPdfView>
#include <memory>
#include <utility>

namespace {

// Owns its documents and deletes them first: a document that closes reports its status,
// which must reach no half-destroyed view and no caller that is going away.
class DocumentView : public QPdfView {
public:
    using QPdfView::QPdfView;
    ~DocumentView() override
    {
        QPdfDocument* shown = document();
        setDocument(nullptr);
        for (QPdfDocument* doc : { shown, pending }) {
            if (doc) {
                doc->disconnect(this);
                delete doc;
            }
        }
    }
    QPdfDocument* pending = nullptr; // loading, not yet shown
};

} // namespace

QWidget* PdfPlugin::makeView(QWidget* parent)
{
    auto* view = new DocumentView(parent);
    view->setPageMode(QPdfView::PageMode::MultiPage);
    view->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    return view;
}

void PdfPlugin::show(QWidget* widget, const QByteArray& body, std::function<void(bool)> done)
{
    auto* view = dynamic_cast<DocumentView*>(widget);
    if (!view) {
        done(false);
        return;
    }
    // The document and its bytes live as long as the view.
    if (view->pending) {
        view->pending->disconnect(view);
        delete view->pending;
    }
    auto* doc = view->pending = new QPdfDocument;
    auto* buffer = new QBuffer(doc);
    buffer->setData(body);
    buffer->open(QIODevice::ReadOnly);
    auto pending = std::make_shared<std::function<void(bool)>>(std::move(done));
    auto settle = [view, doc, pending](QPdfDocument::Status state) {
        if (!*pending)
            return;
        if (state == QPdfDocument::Status::Ready) {
            view->pending = nullptr;
            QPdfDocument* previous = view->document();
            view->setDocument(doc);
            delete previous;
            std::exchange(*pending, {})(true);
        } else if (state == QPdfDocument::Status::Error) {
            std::exchange(*pending, {})(false);
        }
    };
    connect(doc, &QPdfDocument::statusChanged, view, settle);
    doc->load(buffer);
    settle(doc->status());
}

int PdfPlugin::pageCount(const QWidget* widget) const
{
    const auto* view = qobject_cast<const QPdfView*>(widget);
    return view && view->document() ? view->document()->pageCount() : 0;
}
