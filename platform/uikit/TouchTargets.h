#pragma once

#include <QEvent>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>

class QMouseEvent;
class QWidget;

// Touch areas a finger can hit: every control a user taps answers touches within a
// 44 x 44 square about its centre (or its own rectangle when that is larger), even
// where it draws smaller. A touch that lands on a passive view (a label, a card, the
// screen behind) goes to the nearest control whose area holds it, on the same screen
// and inside the same scrolled content; controls that take touches themselves (text
// fields, maps, wheels, scroll bars) keep theirs.
class TouchTargets : public QObject {
    Q_OBJECT
public:
    static constexpr int minimumSide = 44;

    // Installs the application-wide touch routing (once).
    static void install();

    // Buttons, and views marked with setTappable (tap recognisers, custom controls).
    static bool isTappable(const QWidget* widget);
    static void setTappable(QWidget* widget, bool tappable = true);
    // A view that takes touches itself, so that none is routed away from it.
    static bool takesTouches(const QWidget* widget);

    // The area, in its window's coordinates, within which a touch may reach widget.
    static QRect touchRect(const QWidget* widget);
    // The control a touch at point (window coordinates) reaches, or nothing.
    static QWidget* targetAt(QWidget* window, const QPoint& point);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TouchTargets() = default;
    static QWidget* routedTarget(QWidget* hit, const QPoint& windowPoint);
    void send(QMouseEvent* original, QEvent::Type type, const QPoint& windowPoint, bool clamp);

    QPointer<QWidget> routed;
    QPoint pressedAt;
    bool moved = false;
    // While a routed event is delivered: a control that ignores it hands it to its parents,
    // which must not route it again.
    bool delivering = false;
};
