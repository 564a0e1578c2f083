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

constexpr char viewportWidgetsKey[] = "tavroViewportWidgets";
constexpr char rowControlsKey[] = "tavroRowControls";

bool isRowOfControlsList(const QWidget* view)
{
    const QWidget* viewport = view ? view->parentWidget() : nullptr;
    const auto* list
        = viewport ? qobject_cast<const QAbstractItemView*>(viewport->parentWidget()) : nullptr;
    return list && list->viewport() == viewport && list->property(rowControlsKey).toBool();
}

// One of the app's own views. What it is is decided when a screen reader asks, since
// a view may be made tappable, or put into a list as a row, after it was first
// described: a view the user taps is a button named by what it shows; a row of a list
// whose rows hold controls is an item named by its texts, its controls inside it;
// anything else is a plain view.
class AppView : public QAccessibleWidget {
public:
    explicit AppView(QWidget* view)
        : QAccessibleWidget(view, QAccessible::Client)
    {
        addControllingSignal(QStringLiteral("destroyed()"));
    }

    QAccessible::Role role() const override
    {
        if (TouchTargets::isTappable(widget()))
            return QAccessible::Button;
        if (isRowOfControlsList(widget()))
            return QAccessible::ListItem;
        return QAccessibleWidget::role();
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && role() != QAccessible::Client)
            return Accessibility::visibleText(widget());
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override
    {
        if (!TouchTargets::isTappable(widget()))
            return QAccessibleWidget::actionNames();
        return { pressAction() };
    }
    void doAction(const QString& name) override
    {
        if (name != pressAction() || !TouchTargets::isTappable(widget())) {
            QAccessibleWidget::doAction(name);
            return;
        }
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

// True for a view of the app's own classes only, down to QWidget: Qt describes its
// own widgets (labels, fields, lists) itself.
bool isPlainAppView(const QWidget* view)
{
    for (const QMetaObject* meta = view->metaObject(); meta; meta = meta->superClass()) {
        if (meta == &QWidget::staticMetaObject)
            return true;
        if (meta->className()[0] == 'Q')
            return false;
    }
    return false;
}

QAccessibleInterface* describe(const QString&, QObject* object)
{
    auto* view = qobject_cast<QWidget*>(object);
    if (!view || qobject_cast<QAbstractButton*>(view))
        return nullptr;
    if (qobject_cast<QAbstractItemView*>(view)) {
        if (view->property(viewportWidgetsKey).toBool())
            return new QAccessibleWidget(view, QAccessible::Pane);
        if (view->property(rowControlsKey).toBool())
            return new QAccessibleWidget(view, QAccessible::List);
        return nullptr;
    }
    if (isPlainAppView(view) || TouchTargets::isTappable(view))
        return new AppView(view);
    return nullptr;
}

// A list described before it was marked is described again.
void describeAgain(QAbstractItemView* list)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(list);
    if (face && face->tableInterface()) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
        QAccessibleEvent reorder(list, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&reorder);
    }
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
    if (!list)
        return;
    list->setProperty(viewportWidgetsKey, true);
    describeAgain(list);
}

void Accessibility::exposeRowControls(QAbstractItemView* list)
{
    if (!list)
        return;
    list->setProperty(rowControlsKey, true);
    describeAgain(list);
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
