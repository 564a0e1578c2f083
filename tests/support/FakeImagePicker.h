#pragma once

#include "platform/uikit/ImagePickerController.h"

#include <QList>
#include <QPointer>
#include <QSet>

// Stands in for the photo picker: chosen sources are available, the test answers
// for the user. Installs itself for its lifetime.
class FakeImagePicker : public ImagePickerController::Backend {
public:
    FakeImagePicker();
    ~FakeImagePicker() override;

    QSet<ImagePickerController::SourceType> available { ImagePickerController::SourceType::camera,
        ImagePickerController::SourceType::photoLibrary,
        ImagePickerController::SourceType::savedPhotosAlbum };

    bool isSourceTypeAvailable(ImagePickerController::SourceType source) override;
    void present(ImagePickerController* controller, ViewController* from) override;
    void dismiss(ImagePickerController* controller) override;

    // The picker on screen, if any, and the sources it was opened with, in order.
    ImagePickerController* shown() const { return current; }
    QList<ImagePickerController::SourceType> presentedSources;
    int dismissCount = 0;

    // The user picks the image file at path (its image and its address).
    void choose(const QString& path);
    void chooseImage(const QImage& image);
    void cancel();

private:
    QPointer<ImagePickerController> current;
};
