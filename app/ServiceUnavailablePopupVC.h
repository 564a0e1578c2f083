#pragma once

#include "app/BasePopupWithoutDismissVC.h"

#include <QPointer>

#include <QLabel>
#include <QPushButton>

// A message popup saying that the service is not working now. Nothing in the start
// flow shows it; its back button closes it.
class ServiceUnavailablePopupVC : public BasePopupWithoutDismissVC {
    Q_OBJECT
public:
    ServiceUnavailablePopupVC();

    QLabel* messagelabel() const { return message; }
    QPushButton* backButton() const { return back; }

protected:
    void viewDidLoad() override;

private:
    QPointer<QLabel> message;
    QPointer<QPushButton> back;
};
