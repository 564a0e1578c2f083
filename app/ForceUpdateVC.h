#pragma once

#include "ui/ScreenBase.h"

#include <QPointer>

#include <QLabel>
#include <QPushButton>

// The blocking update screen: a hint and one button that opens the app's store page.
// It cannot be dismissed.
class ForceUpdateVC : public ScreenBase {
    Q_OBJECT
public:
    ForceUpdateVC();

    QLabel* updateHintLabel() const { return hint; }
    QPushButton* updateButton() const { return button; }
    // Opens the store page (the configuration's "storeUrl") when it can be opened.
    void updateApp();

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPointer<QLabel> hint;
    QPointer<QPushButton> button;
};
