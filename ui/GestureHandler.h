#pragma once

#include <QObject>
#include <functional>

class QWidget;

// A single-tap recogniser that calls a stored action: a press and a release of the
// left button inside the view.
class GestureHandler : public QObject {
    Q_OBJECT
public:
    explicit GestureHandler(std::function<void()> action, QObject* parent = nullptr);

    // Recognises taps on view from now on; the handler then lives as long as the view.
    void addTo(QWidget* view);
    void execute();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> action;
    bool pressed = false;
};
