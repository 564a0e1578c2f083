#pragma once

#include "app/BasePopupWithoutDismissVC.h"

class QMouseEvent;

// A popup that also goes away when the dimmed area around its card is touched.
class BasePopupVC : public BasePopupWithoutDismissVC {
    Q_OBJECT
public:
    explicit BasePopupVC(QWidget* parent = nullptr);

    // Dismisses the popup, animated, when the touched view is its own root view;
    // a touch on the card or inside it does nothing.
    void dismissOnOutsideTouch(const QWidget* touched);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
