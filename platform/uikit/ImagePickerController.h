#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>

class ImagePickerController;
class ViewController;

// What a picker reports: the edited image (none here, editing is not offered), the
// original image, and its file address when it came from a file.
struct ImagePickerMediaInfo {
    QImage editedImage;
    QImage originalImage;
    QUrl imageURL;
};

class ImagePickerControllerDelegate {
public:
    virtual ~ImagePickerControllerDelegate() = default;
    virtual void imagePickerControllerDidFinishPicking(
        ImagePickerController* picker, const ImagePickerMediaInfo& info)
        = 0;
    virtual void imagePickerControllerDidCancel(ImagePickerController* picker) = 0;
};

// The phone's photo picker. On the desktop the camera is a capture screen on the
// machine's video input (offered only where one exists) and the other sources a file
// dialog for images fitting the window. Tests replace the backend (what is available
// and what the user picks).
class ImagePickerController : public QObject {
    Q_OBJECT
public:
    enum class SourceType { photoLibrary, camera, savedPhotosAlbum };

    class Backend {
    public:
        virtual ~Backend() = default;
        virtual bool isSourceTypeAvailable(SourceType source) = 0;
        // Shows the picker for controller over from; answers through finish/cancel.
        virtual void present(ImagePickerController* controller, ViewController* from) = 0;
        virtual void dismiss(ImagePickerController* controller) = 0;
    };

    explicit ImagePickerController(QObject* parent = nullptr);
    ~ImagePickerController() override;

    static bool isSourceTypeAvailable(SourceType source);
    // nullptr restores the desktop backend; the caller keeps ownership.
    static void setBackend(Backend* backend);

    SourceType sourceType = SourceType::photoLibrary;
    bool allowsEditing = false;
    QStringList mediaTypes { QStringLiteral("public.image") };
    ImagePickerControllerDelegate* delegate = nullptr;
    // The capture screen's texts, in the app's language.
    QString cancelTitle = QStringLiteral("Cancel");
    QString captureTitle = QStringLiteral("Take photo");
    QString cameraFailureText = QStringLiteral("The camera stopped working.");

    void present(ViewController* from);
    void dismiss();
    bool isPresented() const { return presented; }

    // For backends: the user's answer.
    void finishPicking(const ImagePickerMediaInfo& info);
    void cancel();

private:
    bool presented = false;
};
