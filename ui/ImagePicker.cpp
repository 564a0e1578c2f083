/*
 * Lets the user choose an image source from a sheet, runs the picker for it and reports the
 * outcome to a delegate. present builds the sheet from the entries action returns and stores the
 * requested type; the chosen entry then starts the one picker this object owns. The picker answers
 * through the two callbacks at the end, which dismiss it first and then pass on the stored type.
 */
#include "ui/ImagePicker.h"

#include "platform/uikit/AlertController.h"
#include "platform/uikit/ViewController.h"
#include "ui/ImagePickerDelegate.h"
#include "ui/Localization.h"

ImagePicker::ImagePicker(ViewController* presentationController, QObject* delegateObject,
    ImagePickerDelegate* pickerDelegate)
    : QObject(presentationController)
    , picker(new ImagePickerController(this))
    , presentation(presentationController)
    , owner(delegateObject)
    , delegate(pickerDelegate)
{
    picker->delegate = this;
    picker->allowsEditing = false;
    picker->mediaTypes = { QStringLiteral("public.image") };
    picker->cancelTitle = L(QStringLiteral("Cancel"));
    picker->captureTitle = L(QStringLiteral("Take photo"));
    picker->cameraFailureText = L(QStringLiteral("camera_stopped_working"));
}

// A plain delegate pointer cannot tell that its object is gone, so the weak owner stands in for
// it: once the owner is destroyed this returns null and results are dropped.
ImagePickerDelegate* ImagePicker::target() const
{
    return owner ? delegate : nullptr;
}

std::optional<AlertAction> ImagePicker::action(
    ImagePickerController::SourceType source, const QString& title)
{
    if (!ImagePickerController::isSourceTypeAvailable(source))
        return std::nullopt;
    // The entry may be triggered after this object or its presenting controller is destroyed, so
    // both are checked through weak pointers when it runs.
    QPointer<ImagePicker> self(this);
    return AlertAction(title, AlertAction::Style::Default, [self, source] {
        if (!self || !self->presentation)
            return;
        self->picker->sourceType = source;
        self->picker->present(self->presentation);
    });
}

void ImagePicker::present(QWidget* from, UploadImageType requested)
{
    Q_UNUSED(from);
    auto* sheet = new AlertController(QString(), QString(), AlertController::Style::ActionSheet);
    using Source = ImagePickerController::SourceType;
    const std::pair<Source, const char*> sources[] = { { Source::camera, "Take photo" },
        { Source::savedPhotosAlbum, "Camera roll" }, { Source::photoLibrary, "Photo library" } };
    for (const auto& [source, title] : sources) {
        if (std::optional<AlertAction> entry = action(source, L(QString::fromLatin1(title))))
            sheet->addAction(*entry);
    }
    sheet->addAction(AlertAction(L(QStringLiteral("Cancel")), AlertAction::Style::Cancel));
    // Set before the sheet is shown, because the picker's callbacks read it later.
    type = requested;
    // With no controller left to show it, the sheet is discarded here.
    if (!presentation) {
        sheet->deleteLater();
        return;
    }
    presentation->present(sheet, true);
}

void ImagePicker::imagePickerControllerDidCancel(ImagePickerController* controller)
{
    controller->dismiss();
    if (ImagePickerDelegate* listener = target())
        listener->didSelect(QImage(), QUrl(), type);
}

void ImagePicker::imagePickerControllerDidFinishPicking(
    ImagePickerController* controller, const ImagePickerMediaInfo& info)
{
    const QImage image = !info.editedImage.isNull() ? info.editedImage : info.originalImage;
    // A result without a usable image takes the cancel path, so the delegate is still told, with a
    // null image.
    if (image.isNull()) {
        imagePickerControllerDidCancel(controller);
        return;
    }
    controller->dismiss();
    if (ImagePickerDelegate* listener = target())
        listener->didSelect(image, info.imageURL, type);
}
