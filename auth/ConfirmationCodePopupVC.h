#pragma once

#include "app/BasePopupWithoutDismissVC.h"
#include "auth/core/VerifyUserItemType.h"

#include <QPointer>

class CustomButton;
class QLabel;
class QLineEdit;
class QPushButton;

// The popup that takes the code sent to the e-mail address or the phone. It does not
// close itself: its delegate does.
class ConfirmationCodePopupVC : public BasePopupWithoutDismissVC {
    Q_OBJECT
public:
    explicit ConfirmationCodePopupVC(VerifyUserItemType type);

    QPointer<QLabel> titleLabel;
    QPointer<QLineEdit> codeTextField;
    QPointer<CustomButton> confrimButton;
    QPointer<QPushButton> closeButton;
    // Held weakly; a ConfirmationCodePopupVCDelegate.
    QPointer<QObject> delegate;
    const VerifyUserItemType type;

    void done();

protected:
    void viewDidLoad() override;
};
