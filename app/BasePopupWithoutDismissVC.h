#pragma once

#include "ui/ScreenBase.h"

// A popup over a dimmed background (black at 30 %) that hides the navigation bar
// under it while shown. A tap outside its card does nothing.
class BasePopupWithoutDismissVC : public ScreenBase {
    Q_OBJECT
public:
    static constexpr int dimAlpha = 77; // 30 % of 255

    explicit BasePopupWithoutDismissVC(QWidget* parent = nullptr);

    // Dismisses the popup, animated (the sender is ignored).
    void close(QObject* sender = nullptr);

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
};
