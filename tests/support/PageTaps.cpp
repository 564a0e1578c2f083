/*
 * Drives a web page by running scripts in it and sending real input to its widgets. evaluate makes
 * the asynchronous script call blocking by running the event loop while it waits, and the text and
 * position lookups are built on it. tapText polls for a position, makes the window active and
 * hands the point to UserTaps; type then depends on the focus that such a tap has set.
 */
#include "tests/support/PageTaps.h"

#include "platform/uikit/WebView.h"
#include "tests/support/UserTaps.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace PageTaps {

QVariant evaluate(WebView* view, const QString& script, int timeoutMs)
{
    // The callback shares ownership because it may run after a timeout has ended this function,
    // when a captured local would be gone. The optional tells "no answer yet" from an answer that
    // is itself a null QVariant.
    auto result = std::make_shared<std::optional<QVariant>>();
    view->runJavaScript(script, [result](const QVariant& value) { *result = value; });
    if (!QTest::qWaitFor([&] { return result->has_value(); }, timeoutMs))
        return QVariant();
    return result->value_or(QVariant());
}

QString pageText(WebView* view)
{
    return evaluate(view, QStringLiteral("document.body ? document.body.innerText : ''"))
        .toString();
}

bool waitForText(WebView* view, const QString& text, int timeoutMs)
{
    return QTest::qWaitFor([&] { return pageText(view).contains(text); }, timeoutMs);
}

QPoint centreOf(WebView* view, const QString& text)
{
    // The text travels as JSON, so any text is a plain string literal in the script.
    const QString literal
        = QString::fromUtf8(QJsonDocument(QJsonArray { text }).toJson(QJsonDocument::Compact));
    // The array is pasted in whole and indexed in the call: for the text Save the script ends in
    // (["Save"][0]).
    const QString script = QStringLiteral(R"((function(wanted) {
  let best = null;
  for (const el of document.querySelectorAll('body *')) {
    const own = (el.innerText || '').trim();
    const shows = own === wanted || el.placeholder === wanted
        || (el.tagName === 'INPUT' && el.value === wanted);
    const box = el.getBoundingClientRect();
    // The innermost element: a link's paragraph shows its text too.
    if (shows && box.width > 0 && box.height > 0
        && (!best || box.width * box.height < best.width * best.height))
      best = box;
  }
  return best ? [best.left + best.width / 2, best.top + best.height / 2] : null;
})(%1[0]))")
                               .arg(literal);
    // A script result of null and a timeout both turn into an empty list here, so the size check
    // covers the two.
    const QVariantList centre = evaluate(view, script).toList();
    if (centre.size() != 2)
        return {};
    return QPoint(qRound(centre.at(0).toDouble()), qRound(centre.at(1).toDouble()));
}

bool tapText(WebView* view, const QString& text, int timeoutMs)
{
    QPoint centre;
    const bool found = QTest::qWaitFor(
        [&] {
            centre = centreOf(view, text);
            // A null QPoint is (0, 0), so a centre that rounds to exactly that counts as not found
            // yet.
            return !centre.isNull();
        },
        timeoutMs);
    if (!found || !view->pageView()) {
        ADD_FAILURE() << "the page shows no \"" << qPrintable(text) << "\"; it shows:\n"
                      << qPrintable(pageText(view));
        return false;
    }
    // A finger's tap makes its window the active one; without a window manager (Xvfb) no
    // window is active until asked, and the page's field would get no keys.
    QWidget* window = view->window();
    if (!window->isActiveWindow()) {
        window->activateWindow();
        (void)QTest::qWaitForWindowActive(window, 1000);
    }
    return UserTaps::tapAt(view->pageView(), centre);
}

void type(const QString& text)
{
    QWidget* focused = QApplication::focusWidget();
    if (!focused) {
        ADD_FAILURE() << "no widget has the keyboard focus";
        return;
    }
    QTest::keyClicks(focused, text);
}

} // namespace PageTaps
