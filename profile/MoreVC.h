#pragma once

#include "app/ViewControllerWithTitle.h"

#include <QPointer>

class QPushButton;

// The More tab (rows of MoreItemType). For now it holds the "earn_from_app" row only.
class MoreVC : public ViewControllerWithTitle {
    Q_OBJECT
public:
    MoreVC(const QString& title, const QColor& statusColor);

    QPointer<QPushButton> earnFromAppRow;

protected:
    void viewDidLoad() override;
};
