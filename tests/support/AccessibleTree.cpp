#include "tests/support/AccessibleTree.h"

#include "platform/uikit/TouchTargets.h"
#include "ui/Accessibility.h"

#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QAccessibleValueInterface>
#include <QGuiApplication>
#include <QHash>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>

// Qt's platform layer, whose headers are not installed: platforms without a bridge of
// their own (offscreen) share one generic platform accessibility, which is off until a
// reader connects. These are its two calls the reader makes.
class QPlatformAccessibility {
public:
    void setActive(bool active);
};
class QPlatformIntegration {
public:
    QPlatformAccessibility* accessibility() const;
};
class QGuiApplicationPrivate {
public:
    static QPlatformIntegration* platform_integration;
};

namespace AccessibleTree {

namespace {

// What the reader saw of each element it met: the element and the object behind it,
// watched, so that an element outliving its object is told without touching it.
struct Seen {
    QAccessibleInterface* face = nullptr;
    QPointer<QObject> object;
    bool hadObject = false;
    QByteArray className;
};

QHash<QAccessible::Id, Seen>& seen()
{
    static QHash<QAccessible::Id, Seen> table;
    return table;
}

bool started = false;

// Remembers face the first time the reader meets it; false (and a failure) when it is
// an element whose object has died since.
bool meet(QAccessibleInterface* face, const char* where)
{
    const QAccessible::Id id = QAccessible::uniqueId(face);
    auto known = seen().find(id);
    if (known != seen().end() && known->face == face) {
        if (known->hadObject && known->object.isNull()) {
            ADD_FAILURE() << "the reader is handed the element of a destroyed "
                          << known->className.constData() << " (" << where << ")";
            return false;
        }
        return true;
    }
    Seen entry;
    entry.face = face;
    if (QObject* object = face->object()) {
        entry.object = object;
        entry.hadObject = true;
        entry.className = object->metaObject()->className();
    }
    seen().insert(id, entry);
    return true;
}

// Elements whose object is gone must be gone from the cache too: a reader that asks
// for one it was told of (by its id) is handed a dead object otherwise.
void sweep()
{
    for (auto it = seen().begin(); it != seen().end();) {
        if (it->hadObject && it->object.isNull()) {
            if (QAccessible::accessibleInterface(it.key()) == it->face)
                ADD_FAILURE() << "the element of a destroyed " << it->className.constData()
                              << " is still handed out by its id " << it.key();
            it = seen().erase(it);
        } else if (QAccessible::accessibleInterface(it.key()) != it->face) {
            it = seen().erase(it);
        } else {
            ++it;
        }
    }
}

// As the platform's bridge, the reader is told of each change and asks about the
// element it names (which makes the element, as it does on a phone).
void readUpdate(QAccessibleEvent* event)
{
    // A view being destroyed is told of by its id only once it is gone.
    if (event->type() == QAccessible::ObjectDestroyed)
        return;
    if (!event->object() && !event->uniqueId())
        return;
    if (QAccessibleInterface* face = event->accessibleInterface()) {
        if (face->isValid() && meet(face, "in an update")) {
            (void)face->role();
            if (QAccessibleInterface* parent = face->parent())
                (void)meet(parent, "as the parent in an update");
        }
    }
}

Element read(QAccessibleInterface* face, int depth)
{
    Element element;
    element.face = face;
    element.depth = depth;
    element.role = face->role();
    element.name = face->text(QAccessible::Name);
    element.description = face->text(QAccessible::Description);
    element.state = face->state();
    if (QAccessibleValueInterface* value = face->valueInterface())
        element.value = value->currentValue().toString();
    if (element.value.isEmpty())
        element.value = face->text(QAccessible::Value);
    if (QAccessibleActionInterface* actions = face->actionInterface())
        element.actions = actions->actionNames();
    element.rect = face->rect();
    // The bridge also reads each element's relations (a label for, a controller of).
    for (const auto& relation : face->relations())
        if (relation.first && !meet(relation.first, "as a relation"))
            break;
    if (QObject* object = face->object())
        element.className = QString::fromLatin1(object->metaObject()->className());
    return element;
}

void walkFrom(QAccessibleInterface* face, int depth, QList<Element>& out)
{
    Element element = read(face, depth);
    const bool shown = !element.state.invisible;
    out.append(element);
    // A reader reads what is on the screen; what is hidden is read once it shows.
    if (!shown)
        return;
    const int count = face->childCount();
    // A reader that counted the children before a change asks past the end (a table
    // answers from its model, where its headers make the count differ).
    if (!face->tableInterface() && face->child(count))
        ADD_FAILURE() << "an element past the last child of " << qPrintable(describe(element));
    for (int i = 0; i < count; ++i) {
        QAccessibleInterface* child = face->child(i);
        if (!child)
            continue;
        if (!meet(child,
                qPrintable(QStringLiteral("child %1 of %2 '%3'")
                               .arg(i)
                               .arg(element.className, element.name.left(40)))))
            continue;
        if (!child->isValid()) {
            ADD_FAILURE() << "an invalid element is child " << i << " of "
                          << qPrintable(describe(element));
            continue;
        }
        walkFrom(child, depth + 1, out);
    }
}

} // namespace

void startReader()
{
    if (started)
        return;
    started = true;
    // The app's own descriptions, as its start installs them.
    Accessibility::install();
    QAccessible::installUpdateHandler(readUpdate);
    if (QAccessible::isActive())
        return;
    // The offscreen platform keeps the generic one (it overrides no accessibility); on it,
    // turning it on is what a reader's connection does.
    const QString platform = QGuiApplication::platformName();
    if (platform != QStringLiteral("offscreen") && platform != QStringLiteral("minimal"))
        return;
    if (QPlatformIntegration* integration = QGuiApplicationPrivate::platform_integration)
        integration->accessibility()->setActive(true);
}

bool readerStarted()
{
    return started;
}

QList<Element> walk(QWidget* window)
{
    QList<Element> out;
    if (!window)
        return out;
    sweep();
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window);
    if (!root || !meet(root, "the window"))
        return out;
    walkFrom(root, 0, out);
    return out;
}

bool isControl(const Element& element)
{
    if (element.state.invisible || element.state.disabled)
        return false;
    // A container that takes the focus to scroll is not a control the user names.
    switch (element.role) {
    case QAccessible::Client:
    case QAccessible::Pane:
    case QAccessible::Grouping:
    case QAccessible::List:
    case QAccessible::Table:
    case QAccessible::Tree:
    case QAccessible::Window:
    case QAccessible::Dialog:
    case QAccessible::Document:
    case QAccessible::WebDocument:
        return false;
    default:
        return element.state.focusable
            || std::any_of(
                element.actions.begin(), element.actions.end(), [](const QString& action) {
                    return action != QAccessibleActionInterface::setFocusAction();
                });
    }
}

QString describe(const Element& element)
{
    return QStringLiteral("%1 '%2' (%3 at %4,%5 %6x%7)")
        .arg(qAccessibleRoleString(element.role), element.name.left(60),
            element.className.isEmpty() ? QStringLiteral("no object") : element.className)
        .arg(element.rect.x())
        .arg(element.rect.y())
        .arg(element.rect.width())
        .arg(element.rect.height());
}

namespace {
// Where the element's view sits, for a failure message: its parents' classes (and names).
QString placeOf(const Element& element)
{
    QStringList names;
    QObject* object = element.face->object();
    for (int level = 0; object && level < 4; ++level, object = object->parent()) {
        QString name = QString::fromLatin1(object->metaObject()->className());
        if (!object->objectName().isEmpty())
            name += QLatin1Char('#') + object->objectName();
        names.append(name);
    }
    return names.join(QStringLiteral(" < "));
}
} // namespace

QStringList unusable(QWidget* window)
{
    QStringList problems;
    for (const Element& element : walk(window)) {
        // A view a finger taps is pressed by a reader too.
        auto* view = qobject_cast<QWidget*>(element.face->object());
        // (A field's side picture is a button that does nothing.)
        const bool sidePicture = view && element.role == QAccessible::Graphic
            && qobject_cast<QLineEdit*>(view->parentWidget());
        if (view && !sidePicture && TouchTargets::isTappable(view) && !element.state.invisible
            && !element.state.disabled
            && !element.actions.contains(QAccessibleActionInterface::pressAction())
            && !element.actions.contains(QAccessibleActionInterface::toggleAction()))
            problems.append(QStringLiteral("a tap it cannot press: ") + describe(element)
                + QStringLiteral(" in ") + placeOf(element));
        if (!isControl(element))
            continue;
        // An empty field is read by its placeholder (its description), a read-only text
        // box by the text it shows.
        const bool field = element.role == QAccessible::EditableText;
        const bool readByText
            = field && element.state.readOnly && !element.value.trimmed().isEmpty();
        if (element.name.trimmed().isEmpty() && !readByText
            && !(field && !element.description.trimmed().isEmpty()))
            problems.append(QStringLiteral("no name: ") + describe(element) + QStringLiteral(" in ")
                + placeOf(element));
        if (element.role == QAccessible::ListItem
            && !element.actions.contains(QAccessibleActionInterface::pressAction()))
            problems.append(QStringLiteral("a row that is only selected: ") + describe(element)
                + QStringLiteral(" [") + element.actions.join(QStringLiteral(", "))
                + QLatin1Char(']'));
    }
    return problems;
}

QAccessibleInterface* findByName(QWidget* window, const QString& name)
{
    for (const Element& element : walk(window)) {
        if (element.state.invisible)
            continue;
        if (element.name == name || element.name.startsWith(name + QStringLiteral(", ")))
            return element.face;
    }
    return nullptr;
}

bool press(QAccessibleInterface* face)
{
    QAccessibleActionInterface* actions = face ? face->actionInterface() : nullptr;
    const QStringList names = actions ? actions->actionNames() : QStringList();
    for (const QString& action :
        { QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::toggleAction(),
            QAccessibleActionInterface::setFocusAction() }) {
        if (names.contains(action)) {
            actions->doAction(action);
            return true;
        }
    }
    ADD_FAILURE() << "no action to press on "
                  << (face ? qPrintable(face->text(QAccessible::Name)) : "no element");
    return false;
}

bool pressName(QWidget* window, const QString& name)
{
    QAccessibleInterface* face = findByName(window, name);
    if (!face) {
        ADD_FAILURE() << "no element of the reader is named \"" << qPrintable(name) << "\"";
        return false;
    }
    return press(face);
}

} // namespace AccessibleTree
