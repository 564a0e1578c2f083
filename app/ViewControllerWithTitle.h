#pragma once

#include "app/BaseVC.h"

#include <QString>

// A full screen whose title is the localized text of its title key.
class ViewControllerWithTitle : public BaseVC {
    Q_OBJECT
public:
    ViewControllerWithTitle(
        const QString& titleKey, const QColor& statusColor, QWidget* parent = nullptr);

    // The localization key of the title.
    QString screenTitle;

protected:
    void viewDidLoad() override;
};
