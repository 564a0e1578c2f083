/*
 * Lets the user take or choose one image and reports it to a delegate. The controller shows
 * nothing itself: it passes present() and dismiss() to a backend, either the one set by
 * setBackend() or the static desktop one, and the backend answers through finishPicking() or
 * cancel(). The desktop backend remembers its open screen or dialog by controller, so that
 * dismiss() or the controller's destructor can close it. An answer leaves the picker marked as
 * presented until dismiss() is called.
 */
#include "platform/uikit/ImagePickerController.h"

#include "platform/CameraDevices.h"
#include "platform/uikit/CameraCapture.h"
#include "platform/uikit/CameraCaptureViewController.h"
#include "platform/uikit/ViewController.h"

#include <QFileDialog>
#include <QImageReader>
#include <QStandardPaths>

namespace {

// The desktop: the capture screen for the camera, a file dialog for still images.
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
        // The photo library and the saved photos album have no counterpart here, so both open the
        // file dialog.
        if (controller->sourceType == ImagePickerController::SourceType::camera)
            presentCamera(controller, from);
        else
            presentFiles(controller, from);
    }

    void presentCamera(ImagePickerController* controller, ViewController* from)
    {
        CameraCaptureFactory* cameras = CameraCaptureFactory::shared();
        std::unique_ptr<CameraCapture> capture = cameras ? cameras->makeCapture() : nullptr;
        QPointer<ImagePickerController> target(controller);
        // With no capture or no screen to present over, the request ends as a cancel, so the
        // delegate still gets an answer. It arrives before present() returns.
        if (!capture || !from) {
            controller->cancel();
            return;
        }
        auto* screen = new CameraCaptureViewController(std::move(capture));
        screen->cancelTitle = controller->cancelTitle;
        screen->captureTitle = controller->captureTitle;
        screen->failureText = controller->cameraFailureText;
        screen->onCaptured = [target](const QImage& photo) {
            ImagePickerMediaInfo info;
            info.originalImage = photo;
            if (target)
                target->finishPicking(info);
        };
        screen->onCancel = [target] {
            if (target)
                target->cancel();
        };
        cameraScreens.insert(controller, screen);
        from->present(screen, true);
    }

    void presentFiles(ImagePickerController* controller, ViewController* from)
    {
        QWidget* window = from ? from->window() : nullptr;
        auto* dialog = new QFileDialog(window);
        // Qt's own dialog, which can be laid out in the phone-sized window; the
        // platform's would keep its desktop width.
        dialog->setOption(QFileDialog::DontUseNativeDialog);
        // The dialog deletes itself when closed, so the hash holds a QPointer that is null by
        // then.
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setFileMode(QFileDialog::ExistingFile);
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
        dialog->setNameFilter(QStringLiteral("Images (*.png *.jpg *.jpeg *.bmp *.gif *.webp)"));
        dialog->setDirectory(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
        dialog->setObjectName(QStringLiteral("imagePickerDialog"));
        QPointer<ImagePickerController> target(controller);
        // With the controller as context, Qt drops the connection when the controller is
        // destroyed.
        QObject::connect(
            dialog, &QFileDialog::fileSelected, controller, [target](const QString& path) {
                if (!target)
                    return;
                QImageReader reader(path);
                // Applies the orientation stored in the file, so a photo taken with the phone on
                // its side comes out upright.
                reader.setAutoTransform(true);
                ImagePickerMediaInfo info;
                // A file that cannot be decoded gives a null image, which is reported along with
                // its address; the delegate has to check for it.
                info.originalImage = reader.read();
                info.imageURL = QUrl::fromLocalFile(path);
                target->finishPicking(info);
            });
        QObject::connect(dialog, &QFileDialog::rejected, controller, [target] {
            if (target)
                target->cancel();
        });
        dialogs.insert(controller, dialog);
        // open() returns at once; the answer comes later through the two signals above.
        dialog->open();
        if (window)
            dialog->setGeometry(QRect(window->mapToGlobal(QPoint(0, 0)), window->size()));
    }

    void dismiss(ImagePickerController* controller) override
    {
        // take() also removes the entry, so a second dismiss finds nothing to close. The
        // controller serves as a key alone here, which suits a call from its destructor.
        if (QPointer<CameraCaptureViewController> screen = cameraScreens.take(controller);
            screen && screen->presentingViewController())
            screen->dismiss(true);
        if (QPointer<QFileDialog> dialog = dialogs.take(controller);
            dialog && dialog->isVisible()) {
            // Closing a dialog emits rejected, which would reach the delegate as a cancel by the
            // user although the code closed it.
            dialog->blockSignals(true);
            dialog->close();
        }
    }

private:
    QHash<ImagePickerController*, QPointer<QFileDialog>> dialogs;
    QHash<ImagePickerController*, QPointer<CameraCaptureViewController>> cameraScreens;
};

DesktopBackend& desktop()
{
    static DesktopBackend backend;
    return backend;
}

ImagePickerController::Backend*& installed()
{
    // Returned as a reference to the pointer, so setBackend() can assign through it. Null means
    // the desktop backend.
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
    // Set before the backend runs, because a backend may answer during this call. If the delegate
    // then calls dismiss(), it must find the flag set, or it would return without closing
    // anything.
    presented = true;
    backend().present(this, from);
}

void ImagePickerController::dismiss()
{
    if (!presented)
        return;
    // Cleared first, so a nested dismiss() does nothing and the destructor does not dismiss again.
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
