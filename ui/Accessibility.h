#pragma once

#include <QString>

class QAbstractItemView;
class QWidget;

// What a screen reader needs of views that Qt does not describe by itself: a view
// the user taps is a button named by the texts it shows, and a list row drawn by a
// widget of its own is named by that widget's texts.
namespace Accessibility {
// Installs the descriptions application-wide (once).
void install();
// Names each row of the list that is a widget of its own by that widget's texts
// (the installed descriptions do this whenever the list paints for a screen reader).
void nameRows(QAbstractItemView* list);
// Describes a list that lays out widgets of its own in its viewport, instead of rows,
// as the plain view it is: a screen reader then finds those widgets inside it. Call it
// before the list is first described (when it is set up).
void exposeViewportWidgets(QAbstractItemView* list);
// Describes each row of a list whose rows are widgets holding controls (Accept and
// Reject, Edit and Delete) as a list item named by its texts, with its controls inside
// it, so that a screen reader reaches those controls. Call it when the list is set up.
void exposeRowControls(QAbstractItemView* list);
// The texts a view shows, in reading order (top to bottom, then along the line),
// joined by ", "; its accessible name when it has one.
QString visibleText(const QWidget* view);
} // namespace Accessibility
