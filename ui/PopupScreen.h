#pragma once

#include "ui/ScreenBase.h"

class QMouseEvent;
class QVBoxLayout;

// The shared UI layer's popups: a card over the window dimmed to black at 30 %, with
// the navigation bar under it hidden while shown. When dismissesOnOutsideTouch is
// set, a press on the dimmed area (on no child of the screen) dismisses it, animated.
// The shell's popup bases behave the same; they live above this layer.
class PopupScreen : public ScreenBase {
    Q_OBJECT
public:
    static constexpr int dimAlpha = 77; // 30 % of 255

    explicit PopupScreen(bool dismissesOnOutsideTouch, QWidget* parent = nullptr);

    // Dismisses the popup, animated.
    void close();

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void mousePressEvent(QMouseEvent* event) override;

    // The white rounded card centred on the screen (made on first call), and its layout.
    QWidget* card();
    QVBoxLayout* cardLayout();

private:
    bool outsideTouchDismisses;
    QWidget* cardView = nullptr;
};
