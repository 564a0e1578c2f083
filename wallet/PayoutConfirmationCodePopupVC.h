#pragma once

#include "app/BasePopupWithoutDismissVC.h"

#include <QPointer>

class CustomButton;
class QLabel;
class QLineEdit;

// The SMS code of a payout. A verified code closes the popup, tells the user the
// request was sent and refreshes the payout screen's balance and the wallet.
class PayoutConfirmationCodePopupVC : public BasePopupWithoutDismissVC {
    Q_OBJECT
public:
    explicit PayoutConfirmationCodePopupVC(const QString& phoneNumber);

    QPointer<QLabel> titleLabel;
    QPointer<QLabel> subtitleLabel;
    QPointer<QLineEdit> codeTextField;
    QPointer<CustomButton> confrimButton;
    // The payout screen, held weakly.
    QPointer<QObject> delegate;
    QString phoneNumber;

    void confirm();
    // The code is sent as typed and never kept.
    void verifyCode(const QString& code);

protected:
    void viewDidLoad() override;

private:
    void verified();
};
