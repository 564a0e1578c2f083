#pragma once

#include <QString>
#include <functional>

class QWidget;

// The moment a signed-in home is first on screen with its content, so that a launch
// can be timed from outside as the splash's first frame is. Fires once a process.
class HomeDrawnMark {
public:
    using Handler = std::function<void(const QString& whose)>;
    static void setHandler(Handler handler);
    // Calls the handler (once a process) when widget has next been painted.
    static void afterNextPaint(QWidget* widget, const QString& whose);
};
