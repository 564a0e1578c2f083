#pragma once

#include "app/BasePopupWithoutDismissVC.h"
#include "trips/core/CancelTripPopupVCDelegate.h"
#include "trips/core/ReasonsPopupVCDelegate.h"

#include <QLabel>
#include <QPushButton>

// The cancel confirmation of a passenger's instant ride: keep waiting, or pick a
// reason. A touch outside does nothing.
class CancelTripPopupVC : public BasePopupWithoutDismissVC, public ReasonsPopupVCDelegate {
    Q_OBJECT
public:
    CancelTripPopupVC();
    void didSelectReason(qint64 id) override;
    QPointer<QObject> delegate;
    CancelTripPopupVCDelegate* cancelDelegate() const
    {
        return dynamic_cast<CancelTripPopupVCDelegate*>(delegate.data());
    }

    QLabel* titleLabel = nullptr;
    QLabel* subtitleLabel = nullptr;
    QPushButton* confirmCancelButton = nullptr;
    QPushButton* waitButton = nullptr;

    void waitDriver();
    void confirmCancel();

protected:
    void viewDidLoad() override;
};
