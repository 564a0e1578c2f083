#pragma once

#include "app/BaseVC.h"

#include <QPointer>

class BarButtonItem;

// A home screen with the notifications button as its only right bar item.
class BaseVCWithNavItems : public BaseVC {
    Q_OBJECT
public:
    explicit BaseVCWithNavItems(const QColor& statusColor, QWidget* parent = nullptr);

    QPointer<BarButtonItem> notificationBarButton;

    // Opens the notification list on this screen's navigation controller.
    void openTextNotifications();
    void openChat() { }

protected:
    void viewDidLoad() override;
};
