#include "ui/Accessibility.h"

#include "platform/uikit/TouchTargets.h"
#include "ui/TapAction.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTextDocument>
#include <algorithm>

namespace {
QString plain(const QLabel* label)
{
    if (label->textFormat() == Qt::PlainText
        || (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(label->text())))
        return label->text();
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText();
}

// A view the user taps: a button, named by what it shows.
class TappableView : public QAccessibleWidget {
public:
    explicit TappableView(QWidget* view, QAccessible::Role role = QAccessible::Button)
        : QAccessibleWidget(view, role)
    {
        addControllingSignal(QStringLiteral("destroyed()"));
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return Accessibility::visibleText(widget());
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override
    {
        if (role() != QAccessible::Button && !TouchTargets::isTappable(widget()))
            return {};
        return { pressAction() };
    }
    void doAction(const QString& name) override
    {
        if (!actionNames().contains(name))
            return;
        QWidget* view = widget();
        if (TapAction::hasTapAction(view)) {
            TapAction::handleTapGesture(view);
            return;
        }
        // A control of its own (a gesture recogniser): a press and a release at its
        // centre, as a finger gives it.
        const QPointF centre = QRectF(view->rect()).center();
        const QPointF global = view->mapToGlobal(centre);
        for (QEvent::Type type : { QEvent::MouseButtonPress, QEvent::MouseButtonRelease }) {
            QMouseEvent event(type, centre, centre, global, Qt::LeftButton,
                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(view, &event);
        }
    }
};

constexpr char viewportWidgetsKey[] = "tavroViewportWidgets";
constexpr char rowControlsKey[] = "tavroRowControls";

bool isRowOfControlsList(const QWidget* view)
{
    const QWidget* viewport = view ? view->parentWidget() : nullptr;
    const auto* list
        = viewport ? qobject_cast<const QAbstractItemView*>(viewport->parentWidget()) : nullptr;
    return list && list->viewport() == viewport && list->property(rowControlsKey).toBool();
}

QAccessibleInterface* describe(const QString&, QObject* object)
{
    auto* view = qobject_cast<QWidget*>(object);
    if (qobject_cast<QAbstractItemView*>(view)) {
        if (view->property(viewportWidgetsKey).toBool())
            return new QAccessibleWidget(view, QAccessible::Pane);
        if (view->property(rowControlsKey).toBool())
            return new QAccessibleWidget(view, QAccessible::List);
    }
    // A row of such a list: an item named by its texts, its controls inside it.
    if (isRowOfControlsList(view) && !qobject_cast<QAbstractButton*>(view))
        return new TappableView(view, QAccessible::ListItem);
    if (!view || qobject_cast<QAbstractButton*>(view) || !TouchTargets::isTappable(view))
        return nullptr;
    return new TappableView(view);
}

// Names the rows of lists whose rows are widgets of their own, as the lists draw
// them, while a screen reader is listening.
class RowNames : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || !QAccessible::isActive())
            return false;
        auto* viewport = qobject_cast<QWidget*>(watched);
        auto* list
            = viewport ? qobject_cast<QAbstractItemView*>(viewport->parentWidget()) : nullptr;
        if (list && list->viewport() == viewport)
            Accessibility::nameRows(list);
        return false;
    }
};
} // namespace

void Accessibility::install()
{
    static bool installed = false;
    if (installed || !qApp)
        return;
    installed = true;
    QAccessible::installFactory(describe);
    qApp->installEventFilter(new RowNames(qApp));
}

void Accessibility::nameRows(QAbstractItemView* list)
{
    QAbstractItemModel* model = list ? list->model() : nullptr;
    if (!model)
        return;
    for (int row = 0; row < model->rowCount(list->rootIndex()); ++row) {
        for (int column = 0; column < model->columnCount(list->rootIndex()); ++column) {
            const QModelIndex index = model->index(row, column, list->rootIndex());
            const QWidget* cell = list->indexWidget(index);
            if (!cell)
                continue;
            const QString name = visibleText(cell);
            if (index.data(Qt::AccessibleTextRole).toString() != name)
                model->setData(index, name, Qt::AccessibleTextRole);
        }
    }
}

void Accessibility::exposeViewportWidgets(QAbstractItemView* list)
{
    if (list)
        list->setProperty(viewportWidgetsKey, true);
}

void Accessibility::exposeRowControls(QAbstractItemView* list)
{
    if (list)
        list->setProperty(rowControlsKey, true);
}

QString Accessibility::visibleText(const QWidget* view)
{
    if (!view)
        return {};
    if (!view->accessibleName().isEmpty())
        return view->accessibleName();
    struct Piece {
        QPoint at;
        QString text;
    };
    QList<Piece> pieces;
    const auto add = [&](const QWidget* w, const QString& text) {
        const QString trimmed = text.simplified();
        if (!trimmed.isEmpty())
            pieces.append({ w->mapTo(view, QPoint(0, 0)), trimmed });
    };
    for (const QWidget* w : view->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(view))
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(w))
            add(w, plain(label));
        else if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            add(w, button->text().isEmpty() ? button->accessibleName() : button->text());
        else if (const auto* field = qobject_cast<const QLineEdit*>(w))
            add(w, field->text());
    }
    const bool rtl = view->layoutDirection() == Qt::RightToLeft;
    std::stable_sort(pieces.begin(), pieces.end(), [rtl](const Piece& a, const Piece& b) {
        // A line is the same to a few pixels.
        if (std::abs(a.at.y() - b.at.y()) > 6)
            return a.at.y() < b.at.y();
        return rtl ? a.at.x() > b.at.x() : a.at.x() < b.at.x();
    });
    QStringList texts;
    for (const Piece& piece : pieces) {
        if (!texts.contains(piece.text))
            texts.append(piece.text);
    }
    return texts.join(QStringLiteral(", "));
}
