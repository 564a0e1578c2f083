/*
 * Records which pickers are presented and dismissed, and turns the test's choice into the
 * controller's own finish or cancel call, which does nothing while no picker is shown.
 */
#include "tests/support/FakeImagePicker.h"

#include <QImageReader>

FakeImagePicker::FakeImagePicker()
{
    ImagePickerController::setBackend(this);
}

FakeImagePicker::~FakeImagePicker()
{
    ImagePickerController::setBackend(nullptr);
}

bool FakeImagePicker::isSourceTypeAvailable(ImagePickerController::SourceType source)
{
    return available.contains(source);
}

void FakeImagePicker::present(ImagePickerController* controller, ViewController*)
{
    current = controller;
    presentedSources.append(controller->sourceType);
}

void FakeImagePicker::dismiss(ImagePickerController* controller)
{
    // A late dismissal of an earlier picker leaves the newer one current, but is still counted.
    if (controller == current)
        current = nullptr;
    ++dismissCount;
}

void FakeImagePicker::choose(const QString& path)
{
    if (!current)
        return;
    ImagePickerMediaInfo info;
    // An unreadable file gives a null image, and the pick still finishes with the path's URL.
    info.originalImage = QImageReader(path).read();
    info.imageURL = QUrl::fromLocalFile(path);
    current->finishPicking(info);
}

void FakeImagePicker::chooseImage(const QImage& image)
{
    if (!current)
        return;
    ImagePickerMediaInfo info;
    info.originalImage = image;
    current->finishPicking(info);
}

void FakeImagePicker::cancel()
{
    if (current)
        current->cancel();
}
