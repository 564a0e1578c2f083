#pragma once

#include <QObject>
#include <functional>

class QWidget;

// The tap-action facility of every view: one stored action per view (a new one
// replaces the old) run by a single-tap recogniser on the view. Callers capture
// their screen weakly (QPointer) so the action does nothing once it is gone.
class TapAction : public QObject {
    Q_OBJECT
public:
    static void addTapAction(QWidget* view, std::function<void()> action);
    // Runs the view's stored action; nothing when none is stored.
    static void handleTapGesture(QWidget* view);
    static bool hasTapAction(const QWidget* view);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit TapAction(QWidget* view);
    std::function<void()> action;
    bool pressed = false;
};

inline void addTapAction(QWidget* view, std::function<void()> action)
{
    TapAction::addTapAction(view, std::move(action));
}
