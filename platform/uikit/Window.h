#pragma once

#include <QList>
#include <QMargins>
#include <QPointer>
#include <QWidget>
#include <functional>

class QAbstractAnimation;
class ViewController;

// The app's phone-sized window (390 x 844 points): one root screen, the screens
// presented over it, and free subviews on top (the status-bar backdrop). The
// status bar and the home indicator take the safe-area insets (top 47, bottom 34).
// Layout direction follows the application's (right to left for Arabic).
class Window : public QWidget {
    Q_OBJECT
public:
    enum class RootTransition { None, MoveInFromLeft, Fade };
    static constexpr int phoneWidth = 390;
    static constexpr int phoneHeight = 844;

    explicit Window(QWidget* parent = nullptr);
    ~Window() override;

    // All windows of the application, oldest first.
    static QList<Window*> windows();
    static Window* keyWindow();
    static QMargins safeAreaInsets() { return QMargins(0, 47, 0, 34); }

    ViewController* rootViewController() const;
    // Replaces the root: the old root goes (deleted later) together with whatever
    // it presented (dismissed without animation). A transition is visual only.
    void setRootViewController(ViewController* controller,
        RootTransition transition = RootTransition::None, int durationMs = 500);
    void makeKeyAndVisible();
    bool isKeyWindow() const { return keyWindow() == this; }

    // Adds a view above the root and the presented screens (until something new is
    // presented); the window owns it.
    void addSubview(QWidget* view);
    void bringSubviewToFront(QWidget* view);

    // The presented screens, bottom first.
    QList<ViewController*> presentedControllers() const;

Q_SIGNALS:
    void rootViewControllerChanged(ViewController* controller);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    friend class ViewController;
    void presentController(ViewController* presenter, ViewController* controller, bool animated,
        std::function<void()> completion);
    void dismissController(ViewController* target, bool animated, std::function<void()> completion);
    QList<ViewController*> liveLayers() const;
    QList<ViewController*> visibleLayers() const; // top first
    QRect frameFor(ViewController* controller) const;
    void finishRunning();
    void layoutLayers();

    QList<QPointer<ViewController>> layers; // [0] is the root
    QPointer<QAbstractAnimation> running;
    bool onScreen = false;
};
