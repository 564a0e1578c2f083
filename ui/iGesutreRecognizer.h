#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

// Reports touch-down and touch-up of any view at once (hold-to-record): the action
// runs with began on the press, ended on the release, cancelled when the touch is
// taken away (the view hides or loses the mouse, or Escape is pressed).
class iGesutreRecognizer : public QObject {
    Q_OBJECT
public:
    enum class State { possible, began, ended, cancelled };

    iGesutreRecognizer(QWidget* view, std::function<void(iGesutreRecognizer*)> action);

    State state() const { return current; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setState(State state);
    QPointer<QWidget> view;
    std::function<void(iGesutreRecognizer*)> action;
    State current = State::possible;
};
