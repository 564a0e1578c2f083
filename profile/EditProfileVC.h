/*
 * Declares a form that sits between its widgets and a presenter. Input arrives through taps,
 * buttons and the picker and phone delegates, goes to the presenter, and results come back through
 * the EditProfilePresenterDelegate overrides. The widgets are created in viewDidLoad(), so the
 * methods that use them must not be called earlier.
 */
#pragma once

#include "app/ViewControllerWithTitle.h"
#include "profile/EditProfilePresenterDelegate.h"
#include "ui/CountryPickerViewDelegate.h"
#include "ui/ImagePickerDelegate.h"
#include "ui/PhoneViewDelegate.h"

#include <QPointer>

class CountryPickerView;
class CustomButton;
class DesignableUITextField;
class EditProfilePresenter;
class GenderView;
class ImagePicker;
class ImageView;
class PhoneView;
class DatePicker;
class QLabel;
class QLineEdit;

// The edit profile form: photo, name, e-mail, city, birth date, gender and the phone
// number (shown, not editable). A picked photo is uploaded at once.
class EditProfileVC : public ViewControllerWithTitle,
                      public EditProfilePresenterDelegate,
                      public ImagePickerDelegate,
                      public PhoneViewDelegate,
                      public CountryPickerViewDelegate {
    Q_OBJECT
public:
    EditProfileVC(const QString& title, const QColor& statusColor);

    // These pointers are null until viewDidLoad() has run, and they become null again when their
    // object is deleted. They do not own what they point to.
    QPointer<ImageView> profileImageView;
    QPointer<QLineEdit> fullNameTextField;
    QPointer<QLineEdit> emailTextField;
    QPointer<DesignableUITextField> cityTextField;
    QPointer<DesignableUITextField> birthdateTextField;
    QPointer<PhoneView> phoneView;
    QPointer<GenderView> genderView;
    QPointer<QLabel> fullNameTitleLabel;
    QPointer<QLabel> emailTitleLabel;
    QPointer<QLabel> cityTitleLabel;
    QPointer<QLabel> birthdateTitleLabel;
    QPointer<CustomButton> editProfileButton;
    QPointer<CustomButton> editPasswordButton;
    QPointer<DatePicker> birthDatePicker;
    QPointer<CountryPickerView> countryPicker;
    QPointer<ImagePicker> imagePicker;
    // Holds the chosen city and birth date. The two text fields only display them, so changing a
    // field's text does not change what is sent.
    QPointer<EditProfilePresenter> presenter;

    void submit();
    void editPassword();
    void pickPhoto();
    void showCityPicker();
    void beginBirthDateEditing();
    // Stores the picker's date and hides it; does nothing when the picker is already hidden.
    void endBirthDateEditing();
    // The photo as sent: PNG in Base64, lines of 64 characters joined by CRLF.
    static QString photoParameter(const QImage& image);

    void setCityText(const QString& text) override;
    void setBirthDateText(const QString& text) override;
    void didUpdateProfile() override;
    void didFailPhotoUpload() override;
    void didSelect(const QImage& image, const QUrl& url, UploadImageType type) override;
    void phoneViewDidTapCountryCode() override;
    void countryPickerViewDidSelectCountry(
        CountryPickerView* picker, const Country& country) override;

protected:
    void viewDidLoad() override;

private:
    void setupViews();
    void fillForm();
    // Fills in the stored country code and number, falling back to +966 for the code.
    void showPhone();
    void showCountry();
    void showStoredPhoto();
};
