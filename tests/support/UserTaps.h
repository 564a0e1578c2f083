#pragma once

#include <QPoint>
#include <QString>

class QAbstractItemView;
class QWidget;

// What a user does with a finger, for road tests: controls are found by the text they show
// and tapped with a real mouse press and release at their centre, delivered through the
// window to whatever widget is under that point.
namespace UserTaps {
// The visible widget under root (root included) that shows text: a button's or a label's
// text, a line edit's text or placeholder, or its accessible name (the main line of a
// rich-text row). nullptr when none shows it.
QWidget* findByText(QWidget* root, const QString& text);
// The visible row of an item view whose display text is text; its centre in the viewport, or
// a null point when no visible row shows it.
QPoint rowCentre(QAbstractItemView* view, const QString& text);
// Taps the centre of widget once the screen has settled. Fails the current test and returns
// false when the widget is hidden, disabled, outside its window or covered there by a
// widget that is not its own.
bool tap(QWidget* widget);
// Scrolls every scroll area and list that holds widget until its centre is in the window,
// as a user swipes a control into sight; fails when no scrolling brings it there.
bool scrollTo(QWidget* widget);
// Taps point (in widget's coordinates) through widget's window.
bool tapAt(QWidget* widget, QPoint point);
// Presses at widget's centre, drags the finger down by distance in a few moves and lifts
// it, all through the window. Fails as tap does when the centre is not the widget's.
bool dragDown(QWidget* widget, int distance);
// Turns the mouse wheel over widget's centre through the window: notches up (towards the
// top of a list) when positive, down when negative.
bool turnWheel(QWidget* widget, int notches);
// Finds the control that shows text under root and taps it; fails when none shows it.
bool tapText(QWidget* root, const QString& text);
// Taps the row of view that shows text, once it shows (waiting up to 2 s); fails when no
// visible row shows it.
bool tapRow(QAbstractItemView* view, const QString& text);
// Scrolls view to its row-th row, as a user brings it into sight, and taps it; fails when
// there is no such row.
bool tapRow(QAbstractItemView* view, int row);
// Taps the row that shows text in whichever visible item view under root lists it.
bool tapRowIn(QWidget* root, const QString& text);
} // namespace UserTaps
