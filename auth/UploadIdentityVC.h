/*
 * Declares the screen that connects two photo boxes, an image picker and an upload presenter by
 * acting as the delegate of all three. The presenter decides which face is shown and holds the
 * encoded photos, so the screen itself stores no image bytes.
 */
#pragma once

#include "app/ViewControllerWithTitle.h"
#include "auth/UploadImageIdentityPresenterDelegate.h"
#include "ui/ImagePickerDelegate.h"
#include "ui/UploadedImageViewDelegate.h"

#include <QPointer>
#include <memory>

class CustomButton;
class EmptyView;
class ImagePicker;
class UploadImageIdentityPresenter;
class UploadImageView;

// The identity-document upload: two photo boxes and a send button while the photos
// are not on file; the status view and a WhatsApp contact once they are.
class UploadIdentityVC : public ViewControllerWithTitle,
                         public UploadImageIdentityPresenterDelegate,
                         public UploadedImageViewDelegate,
                         public ImagePickerDelegate {
    Q_OBJECT
public:
    static constexpr double loaderTimeoutSeconds = 20;

    UploadIdentityVC(const QString& titleKey, const QColor& statusColor);
    // Defined out of line so that the unique_ptr can delete a complete ImagePicker.
    ~UploadIdentityVC() override;

    QPointer<UploadImageView> frontImageView;
    QPointer<UploadImageView> backImageView;
    QPointer<CustomButton> sendButton;
    QPointer<EmptyView> emptyView;
    QPointer<QWidget> uploadIdentityStackView;
    // Null until viewDidLoad creates it. It is a QObject child of this screen and is deleted with
    // it.
    QPointer<UploadImageIdentityPresenter> presenter;
    // Stays null when the status face is the first one configured.
    std::unique_ptr<ImagePicker> imagePicker;

    void didTapOnSend();

    void showLoader() override;
    void configureView(bool isUploaded) override;
    void identityUploaded() override;
    void uploadViewTapped(UploadImageView* view) override;
    void uploadViewImageDeleted(UploadImageView* view) override;
    void didSelect(const QImage& image, const QUrl& url, UploadImageType type) override;

protected:
    void viewDidLoad() override;
};
