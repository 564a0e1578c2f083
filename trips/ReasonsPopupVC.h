#pragma once

#include "app/BasePopupVC.h"
#include "app/core/BaseNameModel.h"
#include "trips/core/ReasonsPopupVCDelegate.h"

#include <QLabel>
#include <QList>
#include <QListWidget>
#include <QPushButton>

// The cancellation-reason picker: the metadata's reasons (read once, at creation),
// one choice, and a confirm button that hands the id to the delegate.
class ReasonsPopupVC : public BasePopupVC {
    Q_OBJECT
public:
    ReasonsPopupVC();
    QPointer<QObject> delegate;
    ReasonsPopupVCDelegate* reasonsDelegate() const
    {
        return dynamic_cast<ReasonsPopupVCDelegate*>(delegate.data());
    }

    const QList<BaseNameModel> reasons;
    QLabel* headerLabel = nullptr;
    QListWidget* tableView = nullptr;
    QPushButton* applyButton = nullptr;

    void applyButtonTapped();

protected:
    void viewDidLoad() override;
};
