#pragma once

#include "app/ViewControllerWithTitle.h"
#include "cars/core/AddCarPresenterDelegate.h"
#include "ui/ImagePickerDelegate.h"
#include "ui/PickerType.h"
#include "ui/UploadedImageViewDelegate.h"

#include <QList>
#include <QPointer>
#include <functional>

class AddCarPresenter;
class AnyPickerItem;
class CustomButton;
class ImagePicker;
class QLabel;
class QLineEdit;
class UploadImageView;

// The add-car form: brand, model, type, colour, year and seats from pickers, the plate
// as four digits and three letters from pickers, the serial number, and four photos.
class AddCarViewController : public ViewControllerWithTitle,
                             public AddCarPresenterDelegate,
                             public UploadedImageViewDelegate,
                             public ImagePickerDelegate {
    Q_OBJECT
public:
    AddCarViewController(const QString& titleKey, const QColor& statusColor);

    // Held weakly: an AddCarViewControllerDelegate, or nothing (opened from the carpool form).
    QPointer<QObject> delegate;

    QPointer<QLineEdit> carBrandTextField;
    QPointer<QLineEdit> carModelTextField;
    QPointer<QLineEdit> carTypeTextField;
    QPointer<QLineEdit> carColorTextField;
    QPointer<QLineEdit> productionYearTextField;
    QPointer<QLineEdit> carSeatsTextField;
    QPointer<QLineEdit> firstNumberTextField;
    QPointer<QLineEdit> secondNumberTextField;
    QPointer<QLineEdit> thirdNumberTextField;
    QPointer<QLineEdit> fourthNumberTextField;
    QPointer<QLineEdit> rightLetterTextField;
    QPointer<QLineEdit> middleLetterTextField;
    QPointer<QLineEdit> leftLetterTextField;
    QPointer<QLineEdit> carSequenceNumTextField;
    QPointer<QLabel> carBrandLabel;
    QPointer<QLabel> carModelLabel;
    QPointer<QLabel> carTypeLabel;
    QPointer<QLabel> carColorLabel;
    QPointer<QLabel> productionYearLabel;
    QPointer<QLabel> carSeatsLabel;
    QPointer<QLabel> carSequenceNumLabel;
    QPointer<QLabel> plateLabel;
    QPointer<QLabel> plateDigitsLabel;
    QPointer<QLabel> plateLettersLabel;
    QPointer<UploadImageView> carLicenseView;
    QPointer<UploadImageView> carInsuranceView;
    QPointer<UploadImageView> carPaperView;
    QPointer<UploadImageView> carImageView;
    QPointer<CustomButton> addButton;
    AddCarPresenter* presenter = nullptr;
    ImagePicker* imagePicker = nullptr;

    // What a tap on a field does: opens its picker and returns false (the field does not
    // edit), or returns true for the one field that takes the keyboard.
    bool textFieldShouldBeginEditing(QLineEdit* field);
    void addCar();
    void showPhotoInSlot(const QImage& image, UploadImageType type);
    void showTransportTermsNotice();
    // The photo as the upload sends it: PNG in Base64, 64 characters a line, CRLF.
    static std::optional<QString> encodedPhoto(const QImage& image);

    void showFieldText(Field field, const QString& text) override;
    void carStored() override;
    void uploadViewTapped(UploadImageView* view) override;
    void uploadViewImageDeleted(UploadImageView* view) override;
    void didSelect(const QImage& image, const QUrl& url, UploadImageType type) override;

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using Handler = void (AddCarPresenter::*)(const std::optional<AnyPickerItem>&);
    void openPicker(const QList<AnyPickerItem>& items, const std::optional<AnyPickerItem>& current,
        PickerType type, Handler handler);
    void openPlatePicker(QLineEdit* field, const QList<AnyPickerItem>& items, PickerType type);
    void sendPhoto(const QImage& image, UploadImageType type);
    UploadImageView* slotOf(UploadImageType type) const;
    QList<QLineEdit*> fields() const;
};
