#pragma once

#include <QPoint>
#include <QString>
#include <QVariant>

class WebView;

// What a user does on a web page, for road tests: the element that shows a text is found in
// the page, then tapped with a real mouse press and release at its centre through the
// window (UserTaps), and typing goes to the widget that has the keyboard focus.
namespace PageTaps {
// The result of script run in view's page; null when it gives none within timeoutMs.
QVariant evaluate(WebView* view, const QString& script, int timeoutMs = 5000);
// The text the page shows.
QString pageText(WebView* view);
// Waits until the page shows text.
bool waitForText(WebView* view, const QString& text, int timeoutMs = 10000);
// The centre, in the page view's coordinates, of the innermost visible element showing text
// (its own text, a field's placeholder or value); a null point when none does.
QPoint centreOf(WebView* view, const QString& text);
// Waits for an element showing text and taps it; fails the current test when none shows.
bool tapText(WebView* view, const QString& text, int timeoutMs = 10000);
// Key presses of text to the focused widget.
void type(const QString& text);
} // namespace PageTaps
