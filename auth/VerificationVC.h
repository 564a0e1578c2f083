/*
 * Declares the screen that sits between the code entry view, the method popup and the presenter,
 * each reporting back through its own delegate interface. The presenter does the counting and the
 * requests and calls the overrides here with ready-made text or with the next screen to open.
 */
#pragma once

#include "app/BaseVC.h"
#include "auth/SelectVerificationMethodPopupDelegate.h"
#include "auth/VerificationTextFieldsViewDelegate.h"
#include "auth/VerificationVCPresenterDelegate.h"
#include "auth/core/VerificationType.h"

#include <QPointer>
#include <optional>

class CustomButton;
class QLabel;
class QPushButton;
class VerificationTextFieldsView;
class VerificationVCPresenter;

// The screen on which the four digits of a phone code are typed, with the
// 60-second countdown and the send-again text.
class VerificationVC : public BaseVC,
                       public VerificationVCPresenterDelegate,
                       public VerificationTextFieldsViewDelegate,
                       public SelectVerificationMethodPopupDelegate {
    Q_OBJECT
public:
    VerificationVC(
        std::optional<VerificationType> type, bool isComeFromSignup, const QColor& statusColor);

    // The widgets are held in QPointers, which turn null when a widget is destroyed.
    QPointer<QLabel> fillCodeLabel;
    QPointer<QLabel> fillCodeSubtitleLabel;
    QPointer<VerificationTextFieldsView> verficationView;
    QPointer<QLabel> timerLabel;
    QPointer<QLabel> didNotGetCodeLabel;
    QPointer<QWidget> skipContainer;
    QPointer<QPushButton> skipVerificationButton;
    QPointer<QLabel> orLabel;
    QPointer<CustomButton> submitButton;

    // Picks the flow. A presenter given an empty type has no phone number, so it sends neither a
    // check nor a resend.
    const std::optional<VerificationType> type;
    const bool isComeFromSignup;
    VerificationVCPresenter* presenter() const { return presenterInstance; }

    void submit();
    void skip();

    // The last tick calls timerDidFinish() instead, so this never receives a zero time.
    void updateTimer(const QString& text) override;
    void timerDidFinish(const QString& text) override;
    // The presenter restarts its timer before this call, so the countdown is already running here.
    void codeResent() override;
    void openResetPassword(const VerifyOtpAndPasswordModel& model) override;
    void openHome() override;
    void submitCode(const QStringList& digits) override;
    void didSelectVerificationMethod(VerificationMethodType method) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void setTimerText(const QString& time);
    VerificationVCPresenter* presenterInstance;
};
