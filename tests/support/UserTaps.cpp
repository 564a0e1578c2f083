#include "tests/support/UserTaps.h"

#include "platform/uikit/Animations.h"
#include "tests/support/AccessibleTree.h"
#include "tests/support/TestEnvironment.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

namespace UserTaps {

namespace {

QString shownText(QWidget* widget)
{
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text();
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return edit->text().isEmpty() ? edit->placeholderText() : edit->text();
    return {};
}

bool shows(QWidget* widget, const QString& text)
{
    if (!widget->isVisible())
        return false;
    const QString own = shownText(widget);
    // A rich-text row names its main line in its accessible name.
    return own == text || (!text.isEmpty() && widget->accessibleName() == text);
}

} // namespace

QWidget* findByText(QWidget* root, const QString& text)
{
    if (!root)
        return nullptr;
    if (shows(root, text))
        return root;
    const auto children = root->findChildren<QWidget*>();
    for (QWidget* child : children) {
        if (shows(child, text))
            return child;
    }
    return nullptr;
}

QPoint rowCentre(QAbstractItemView* view, const QString& text)
{
    if (!view || !view->model())
        return {};
    QAbstractItemModel* model = view->model();
    for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
        const QModelIndex index = model->index(row, 0, view->rootIndex());
        QString shown = index.data(Qt::DisplayRole).toString();
        if (QWidget* cell = view->indexWidget(index); cell && shown != text)
            shown = findByText(cell, text) ? text : QString();
        if (shown != text)
            continue;
        const QRect rect = view->visualRect(index);
        if (rect.isValid() && view->viewport()->rect().intersects(rect))
            return rect.intersected(view->viewport()->rect()).center();
    }
    return {};
}

namespace {
// The widget under point (in widget's coordinates) in its window once the screen has
// settled, when it is widget or one of its own; nullptr (and a failure) otherwise.
QWidget* reachable(QWidget* widget, QPoint point, const char* what)
{
    // The finger comes down where the control rests, once what slides in has stopped.
    (void)waitFor(&Animations::settled, 3000);
    QWidget* window = widget->window();
    const QPoint inWindow = widget->mapTo(window, point);
    if (!window->rect().contains(inWindow)) {
        ADD_FAILURE() << what << " outside the window at " << inWindow.x() << "," << inWindow.y();
        return nullptr;
    }
    QWidget* under = nullptr;
    const auto lands = [&] {
        under = window->childAt(inWindow);
        if (!under)
            under = window;
        return under == widget || widget->isAncestorOf(under);
    };
    const auto reaches = [&] {
        if (lands())
            return true;
        // As in the app's running loop, a cover that was let go of (a cleared banner) is
        // gone by the time the finger comes down.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return lands();
    };
    // A user taps once the screen has settled: a transition's passing cover is waited out.
    if (!waitFor(reaches, 1000)) {
        QString chain;
        for (QWidget* up = under; up && up != window; up = up->parentWidget())
            chain += QStringLiteral(" < %1 %2")
                         .arg(QString::fromLatin1(up->metaObject()->className()), up->objectName());
        ADD_FAILURE() << "the " << what << " on " << qPrintable(widget->objectName()) << " ("
                      << widget->metaObject()->className() << ") lands on "
                      << under->metaObject()->className() << " " << qPrintable(shownText(under))
                      << qPrintable(chain);
        return nullptr;
    }
    return under;
}

bool usable(QWidget* widget, const char* what)
{
    if (!widget) {
        ADD_FAILURE() << what << " on no widget";
        return false;
    }
    if (!widget->isVisible() || !widget->isEnabled()) {
        // The first hidden one from the widget up, to tell what hides it.
        QWidget* hidden = widget;
        while (hidden && !hidden->isHidden())
            hidden = hidden->parentWidget();
        ADD_FAILURE() << what << " on a " << (widget->isVisible() ? "disabled" : "hidden") << " "
                      << widget->metaObject()->className() << " " << qPrintable(shownText(widget))
                      << (hidden && hidden != widget ? " (hidden with "
                                     + std::string(hidden->metaObject()->className()) + ")"
                                                     : std::string());
        return false;
    }
    return true;
}
} // namespace

bool tapAt(QWidget* widget, QPoint point)
{
    QWidget* under = reachable(widget, point, "tap");
    if (!under)
        return false;
    QWidget* window = widget->window();
    const QPoint inWindow = widget->mapTo(window, point);
    if (QWindow* handle = window->windowHandle()) {
        QTest::mouseClick(handle, Qt::LeftButton, {}, inWindow);
    } else {
        QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(window, inWindow));
    }
    return true;
}

bool dragDown(QWidget* widget, int distance)
{
    if (!usable(widget, "drag"))
        return false;
    const QPoint start = widget->rect().center();
    QWidget* under = reachable(widget, start, "drag");
    if (!under)
        return false;
    QWidget* window = widget->window();
    QWindow* handle = window->windowHandle();
    const QPoint from = widget->mapTo(window, start);
    const int steps = 6;
    if (handle) {
        QTest::mousePress(handle, Qt::LeftButton, {}, from);
        for (int i = 1; i <= steps; ++i)
            QTest::mouseMove(handle, from + QPoint(0, distance * i / steps));
        QTest::mouseRelease(handle, Qt::LeftButton, {}, from + QPoint(0, distance));
    } else {
        const QPoint local = under->mapFrom(window, from);
        QTest::mousePress(under, Qt::LeftButton, {}, local);
        for (int i = 1; i <= steps; ++i)
            QTest::mouseMove(under, local + QPoint(0, distance * i / steps));
        QTest::mouseRelease(under, Qt::LeftButton, {}, local + QPoint(0, distance));
    }
    return true;
}

bool turnWheel(QWidget* widget, int notches)
{
    if (!usable(widget, "wheel"))
        return false;
    const QPoint centre = widget->rect().center();
    QWidget* under = reachable(widget, centre, "wheel");
    if (!under)
        return false;
    const QPoint global = widget->mapToGlobal(centre);
    // As the platform delivers a turn: to the widget under the pointer, then up its
    // parents until one takes it (sent events are not passed on by themselves).
    for (QWidget* receiver = under; receiver; receiver = receiver->parentWidget()) {
        QWheelEvent wheel(QPointF(receiver->mapFromGlobal(global)), QPointF(global), QPoint(),
            QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        wheel.setAccepted(false);
        QCoreApplication::sendEvent(receiver, &wheel);
        if (wheel.isAccepted() || receiver->isWindow())
            break;
    }
    return true;
}

bool scrollTo(QWidget* widget)
{
    if (!usable(widget, "scroll"))
        return false;
    QWidget* window = widget->window();
    const auto inWindow
        = [&] { return window->rect().contains(widget->mapTo(window, widget->rect().center())); };
    // A swipe at a time, as long as the screen keeps laying itself out under the finger.
    for (int swipe = 0; swipe < 5 && !inWindow(); ++swipe) {
        for (QWidget* up = widget->parentWidget(); up; up = up->parentWidget()) {
            if (auto* scroll = qobject_cast<QScrollArea*>(up)) {
                if (scroll->widget() && scroll->widget()->isAncestorOf(widget))
                    scroll->ensureWidgetVisible(widget, 0, 0);
            } else if (auto* view = qobject_cast<QAbstractItemView*>(up)) {
                // The row whose own widget holds widget.
                QAbstractItemModel* model = view->model();
                for (int row = 0; model && row < model->rowCount(view->rootIndex()); ++row) {
                    const QModelIndex index = model->index(row, 0, view->rootIndex());
                    QWidget* cell = view->indexWidget(index);
                    if (cell && (cell == widget || cell->isAncestorOf(widget))) {
                        view->scrollTo(index);
                        break;
                    }
                }
            }
        }
        drainEvents();
    }
    if (!inWindow()) {
        ADD_FAILURE() << "no scrolling brings " << widget->metaObject()->className() << " "
                      << qPrintable(shownText(widget)) << " into the window";
        return false;
    }
    return true;
}

bool tap(QWidget* widget)
{
    // What the screen still has to lay out comes first: the finger lands on the control
    // where the user sees it.
    drainEvents();
    if (!usable(widget, "tap"))
        return false;
    QPointer<QWidget> window = widget->window();
    const bool tapped = tapAt(widget, widget->rect().center());
    // A screen reader reads the screen after each tap, as it does on a user's phone.
    AccessibleTree::startReader();
    if (window)
        (void)AccessibleTree::walk(window);
    return tapped;
}

bool tapText(QWidget* root, const QString& text)
{
    QWidget* widget = findByText(root, text);
    if (!widget) {
        ADD_FAILURE() << "nothing shows \"" << qPrintable(text) << "\"";
        return false;
    }
    return tap(widget);
}

bool tapRow(QAbstractItemView* view, const QString& text)
{
    // A row's widget shows once the view has laid it out, as a user would wait for it.
    QPoint centre;
    (void)QTest::qWaitFor(
        [&] {
            centre = rowCentre(view, text);
            return !centre.isNull();
        },
        2000);
    if (centre.isNull()) {
        ADD_FAILURE() << "no visible row shows \"" << qPrintable(text) << "\"";
        return false;
    }
    return tapAt(view->viewport(), centre);
}

bool tapRow(QAbstractItemView* view, int row)
{
    if (!usable(view, "row tap"))
        return false;
    const QModelIndex index
        = view->model() ? view->model()->index(row, 0, view->rootIndex()) : QModelIndex();
    if (!index.isValid()) {
        ADD_FAILURE() << "no row " << row << " to tap";
        return false;
    }
    view->scrollTo(index);
    QPoint centre;
    (void)QTest::qWaitFor(
        [&] {
            const QRect rect = view->visualRect(index).intersected(view->viewport()->rect());
            centre = rect.isValid() ? rect.center() : QPoint();
            return !centre.isNull();
        },
        2000);
    if (centre.isNull()) {
        ADD_FAILURE() << "row " << row << " does not show";
        return false;
    }
    return tapAt(view->viewport(), centre);
}

bool tapRowIn(QWidget* root, const QString& text)
{
    if (root) {
        const auto views = root->findChildren<QAbstractItemView*>();
        for (QAbstractItemView* view : views) {
            if (view->isVisible() && !rowCentre(view, text).isNull())
                return tapRow(view, text);
        }
    }
    ADD_FAILURE() << "no visible list shows a row \"" << qPrintable(text) << "\"";
    return false;
}

} // namespace UserTaps
