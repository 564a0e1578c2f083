#include "platform/uikit/ImagePickerController.h"

#include "platform/CameraDevices.h"
#include "platform/uikit/ViewController.h"

#include <QFileDialog>
#include <QImageReader>
#include <QStandardPaths>

namespace {

// The desktop: a file dialog for still images.
class DesktopBackend : public ImagePickerController::Backend {
public:
    bool isSourceTypeAvailable(ImagePickerController::SourceType source) override
    {
        if (source == ImagePickerController::SourceType::camera) {
            const CameraDevices* cameras = CameraDevices::shared();
            return cameras && cameras->hasCamera();
        }
        return true;
    }

    void present(ImagePickerController* controller, ViewController* from) override
    {
        auto* dialog = new QFileDialog(from ? from->window() : nullptr);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setFileMode(QFileDialog::ExistingFile);
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
        dialog->setNameFilter(QStringLiteral("Images (*.png *.jpg *.jpeg *.bmp *.gif *.webp)"));
        dialog->setDirectory(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
        dialog->setObjectName(QStringLiteral("imagePickerDialog"));
        QPointer<ImagePickerController> target(controller);
        QObject::connect(
            dialog, &QFileDialog::fileSelected, controller, [target](const QString& path) {
                if (!target)
                    return;
                QImageReader reader(path);
                reader.setAutoTransform(true);
                ImagePickerMediaInfo info;
                info.originalImage = reader.read();
                info.imageURL = QUrl::fromLocalFile(path);
                target->finishPicking(info);
            });
        QObject::connect(dialog, &QFileDialog::rejected, controller, [target] {
            if (target)
                target->cancel();
        });
        dialogs.insert(controller, dialog);
        dialog->open();
    }

    void dismiss(ImagePickerController* controller) override
    {
        if (QPointer<QFileDialog> dialog = dialogs.take(controller);
            dialog && dialog->isVisible()) {
            dialog->blockSignals(true);
            dialog->close();
        }
    }

private:
    QHash<ImagePickerController*, QPointer<QFileDialog>> dialogs;
};

DesktopBackend& desktop()
{
    static DesktopBackend backend;
    return backend;
}

ImagePickerController::Backend*& installed()
{
    static ImagePickerController::Backend* backend = nullptr;
    return backend;
}

ImagePickerController::Backend& backend()
{
    return installed() ? *installed() : desktop();
}

} // namespace

ImagePickerController::ImagePickerController(QObject* parent)
    : QObject(parent)
{
}

ImagePickerController::~ImagePickerController()
{
    if (presented)
        backend().dismiss(this);
}

bool ImagePickerController::isSourceTypeAvailable(SourceType source)
{
    return backend().isSourceTypeAvailable(source);
}

void ImagePickerController::setBackend(Backend* value)
{
    installed() = value;
}

void ImagePickerController::present(ViewController* from)
{
    presented = true;
    backend().present(this, from);
}

void ImagePickerController::dismiss()
{
    if (!presented)
        return;
    presented = false;
    backend().dismiss(this);
}

void ImagePickerController::finishPicking(const ImagePickerMediaInfo& info)
{
    if (delegate)
        delegate->imagePickerControllerDidFinishPicking(this, info);
}

void ImagePickerController::cancel()
{
    if (delegate)
        delegate->imagePickerControllerDidCancel(this);
}
