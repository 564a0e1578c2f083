#pragma once

#include <QAccessible>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

class QAccessibleInterface;
class QWidget;

// A screen reader for tests: the accessibility tree of a window read as the platform's
// bridge reads it for a reader (each element's role, name, state, value, actions and
// children), and the elements' own actions pressed as a reader presses them.
namespace AccessibleTree {
struct Element {
    QAccessibleInterface* face = nullptr;
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    QString description;
    QString value;
    QAccessible::State state;
    QStringList actions;
    QRect rect;
    // The class of the object behind the element ("" for an element with none, a list cell).
    QString className;
    int depth = 0;
};

// Turns accessibility on for the process, as a reader's connection does, with its
// updates read by this reader (once; later calls do nothing).
void startReader();
// Whether a reader has been started.
bool readerStarted();

// Every element of window's tree, depth first. Fails the current test on an element
// whose view is gone while the tree or the accessibility cache still hands it out,
// without reading it further.
QList<Element> walk(QWidget* window);

// Whether a user taps or focuses the element: it is enabled, shown, and has an action
// or takes the focus.
bool isControl(const Element& element);
// A line for a failure message: role, name, class, rectangle.
QString describe(const Element& element);

// What a reader cannot use on window's screen, a line each: a shown control (an element
// with an action, or one that takes the focus) without a name, and a list row whose
// actions only select it (a tap on it does more).
QStringList unusable(QWidget* window);

// The first shown element named name (or whose name starts with name, then ", ") among
// the window's; nullptr when none.
QAccessibleInterface* findByName(QWidget* window, const QString& name);
// Presses face's default action (press, then toggle, then set focus) as a reader does;
// fails the current test when it has none.
bool press(QAccessibleInterface* face);
// Finds the shown element named name and presses its default action.
bool pressName(QWidget* window, const QString& name);
} // namespace AccessibleTree
