#pragma once

#include "platform/uikit/CameraCapture.h"
#include "platform/uikit/ViewController.h"

#include <QImage>
#include <QPointer>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;

// The camera's capture screen: the live preview filling the window above a bar with
// "Cancel" and the shutter. The photo taken, or the cancel, goes to the callbacks; the
// presenter dismisses the screen. Present it over the full screen.
class CameraCaptureViewController : public ViewController {
    Q_OBJECT
public:
    explicit CameraCaptureViewController(
        std::unique_ptr<CameraCapture> capture, QWidget* parent = nullptr);
    ~CameraCaptureViewController() override;

    // The button titles, set by the app in its language before the view loads.
    QString cancelTitle = QStringLiteral("Cancel");
    QString captureTitle = QStringLiteral("Take photo");
    // Shown in place of the preview when the camera stops working.
    QString failureText = QStringLiteral("The camera stopped working.");

    std::function<void(const QImage& photo)> onCaptured;
    std::function<void()> onCancel;

    QPointer<QLabel> previewLabel;
    QPointer<QLabel> failureLabel;
    QPointer<QPushButton> cancelButton;
    QPointer<QPushButton> captureButton;
    // The last preview frame.
    QImage preview() const { return lastFrame; }

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showFrame(const QImage& frame);
    void showFailure();

    std::unique_ptr<CameraCapture> session;
    QImage lastFrame;
    bool capturing = false;
    bool failed = false;
};
