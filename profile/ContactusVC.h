/*
 * Declares the contact screen, which acts as delegate for its presenter, its phone view and its
 * country picker at once. The widgets are created in viewDidLoad, so the pointers are null before
 * it has run, and form(), send() and showCountry() may only be called afterwards.
 */
#pragma once

#include "app/ViewControllerWithTitle.h"
#include "profile/core/ContactusPresenterDelegate.h"
#include "ui/CountryPickerViewDelegate.h"
#include "ui/PhoneViewDelegate.h"

#include <QList>
#include <QPointer>

class ContactusPresenter;
class CountryPickerView;
class CustomButton;
class PhoneView;
class QLabel;
class QLineEdit;
class QPushButton;
class TextViewWithPlaceholder;
// Only declared here although form() returns it by value; a caller of form() has to include its
// full definition.
struct ContactUsValidation;

// The contact form and the three direct channels of the server's settings.
class ContactusVC : public ViewControllerWithTitle,
                    public ContactusPresenterDelegate,
                    public PhoneViewDelegate,
                    public CountryPickerViewDelegate {
    Q_OBJECT
public:
    ContactusVC(const QString& title, const QColor& statusColor);

    // QPointer does not own the widget and turns null when the widget is deleted.
    QPointer<PhoneView> phoneView;
    QPointer<QLineEdit> fullNameTextField;
    QPointer<QLineEdit> emailTextField;
    QPointer<TextViewWithPlaceholder> messageTextView;
    QPointer<CustomButton> sendButton;
    QPointer<QLabel> emailTitleLabel;
    QPointer<QLabel> messageLabel;
    QPointer<QLabel> fullNameTitleLabel;
    QPointer<QLabel> orCallUsLabel;
    // Tagged 0 (call), 1 (WhatsApp), 2 (e-mail).
    QList<QPointer<QPushButton>> channelButtons;
    QPointer<CountryPickerView> countryPicker;
    QPointer<ContactusPresenter> presenter;

    ContactUsValidation form() const;
    void send();
    // Takes the tag of a channel button.
    void callus(int tag);

    void didSendMessage() override;
    void phoneViewDidTapCountryCode() override;
    void countryPickerViewDidSelectCountry(
        CountryPickerView* picker, const Country& country) override;

protected:
    void viewDidLoad() override;

private:
    void showCountry();
};
