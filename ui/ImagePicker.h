#pragma once

#include "app/core/UploadImageType.h"
#include "platform/uikit/ImagePickerController.h"

#include <QObject>
#include <QPointer>
#include <optional>

class AlertAction;
class ImagePickerDelegate;
class ViewController;
class QWidget;

// Offers the photo sources in an action sheet ("Take photo", "Camera roll", "Photo
// library", each only when available, and "Cancel"), runs the picker and hands the
// chosen image back with the kind of image the request asked for. It holds its
// owner weakly.
class ImagePicker : public QObject, public ImagePickerControllerDelegate {
    Q_OBJECT
public:
    // delegateObject is the QObject behind delegate; both are held weakly.
    ImagePicker(ViewController* presentationController, QObject* delegateObject,
        ImagePickerDelegate* delegate);

    ImagePickerController* pickerController() const { return picker; }
    UploadImageType type = UploadImageType::profile;

    // from anchors the sheet on a tablet; here it is only a hint.
    void present(QWidget* from, UploadImageType type);
    std::optional<AlertAction> action(
        ImagePickerController::SourceType source, const QString& title);

    void imagePickerControllerDidFinishPicking(
        ImagePickerController* controller, const ImagePickerMediaInfo& info) override;
    void imagePickerControllerDidCancel(ImagePickerController* controller) override;

private:
    ImagePickerDelegate* target() const;

    ImagePickerController* picker;
    QPointer<ViewController> presentation;
    QPointer<QObject> owner;
    ImagePickerDelegate* delegate;
};
