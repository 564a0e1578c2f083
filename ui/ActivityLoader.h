#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <optional>

#include <QWidget>
class ActivityIndicatorView;

// The app's one full-screen activity indicator. Both functions may be called from
// any thread; their work runs on the main thread in the order the calls arrive.
// Every start schedules a stop after its time-out that stops whatever indicator is
// running then; it is never cancelled.
void showActivityLoader(std::optional<QColor> backgroundColor, double timeoutSeconds);
void hideActivityLoader();

class ActivityLoader : public QObject {
    Q_OBJECT
public:
    static constexpr int padding = 10;

    static ActivityLoader& shared();

    bool isRunning() const { return running; }
    // The blocking overlay while it is on a window.
    QWidget* overlay() const { return cover; }

    // Main thread only; the free functions above hop there.
    void start(const std::optional<QColor>& backgroundColor, double timeoutSeconds);
    void stop();

Q_SIGNALS:
    void runningChanged(bool running);

private:
    using QObject::QObject;

    bool running = false;
    QPointer<QWidget> cover;
};
