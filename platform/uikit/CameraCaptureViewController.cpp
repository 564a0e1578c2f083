/*
 * Shows a camera session's preview and turns the two buttons into a photo or a cancel for the
 * presenter. viewDidLoad builds the widgets, hooks up the session's callbacks and starts it last.
 * A tap on the shutter sets capturing until a photo, an error or a camera failure answers it. A
 * failure also sets failed, which nothing here resets, and from then on shutter taps and late
 * frames are ignored.
 */
#include "platform/uikit/CameraCaptureViewController.h"

#include "platform/uikit/Window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CameraCaptureViewController::CameraCaptureViewController(
    std::unique_ptr<CameraCapture> capture, QWidget* parent)
    : ViewController(parent)
    , session(std::move(capture))
{
    setModalPresentationStyle(ModalPresentationStyle::FullScreen);
}

CameraCaptureViewController::~CameraCaptureViewController() = default;

void CameraCaptureViewController::viewDidLoad()
{
    setAttribute(Qt::WA_StyledBackground);
    setObjectName(QStringLiteral("cameraCapture"));
    setStyleSheet(QStringLiteral("#cameraCapture { background: black; }"));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, Window::safeAreaInsets().top(), 0, 0);
    root->setSpacing(0);
    previewLabel = new QLabel(this);
    previewLabel->setAlignment(Qt::AlignCenter);
    // The preview scales with the window: its frames never set the screen's size.
    previewLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    root->addWidget(previewLabel, 1);
    // Shares the preview's stretch factor. A hidden widget takes no room in the layout, so hiding
    // one label and showing the other puts the text exactly where the preview was.
    failureLabel = new QLabel(failureText, this);
    failureLabel->setAlignment(Qt::AlignCenter);
    failureLabel->setWordWrap(true);
    failureLabel->setContentsMargins(24, 0, 24, 0);
    failureLabel->setStyleSheet(QStringLiteral("color: white; font-size: 17px;"));
    failureLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    failureLabel->hide();
    root->addWidget(failureLabel, 1);

    auto* bar = new QWidget(this);
    auto* buttons = new QHBoxLayout(bar);
    buttons->setContentsMargins(16, 12, 16, Window::safeAreaInsets().bottom() + 12);
    cancelButton = new QPushButton(cancelTitle, bar);
    captureButton = new QPushButton(captureTitle, bar);
    cancelButton->setStyleSheet(QStringLiteral(
        "QPushButton { background: transparent; border: none; color: white; font-size: 17px; }"));
    captureButton->setStyleSheet(
        QStringLiteral("QPushButton { background: white; border: none; border-radius: 10px;"
                       " color: black; font-size: 17px; padding: 10px 18px; }"
                       "QPushButton:disabled { background: #8E8E93; }"));
    captureButton->setMinimumHeight(44);
    buttons->addWidget(cancelButton);
    buttons->addStretch(1);
    buttons->addWidget(captureButton);
    buttons->addStretch(1);
    // Balances the cancel button so that the shutter sits in the middle.
    buttons->addSpacing(cancelButton->sizeHint().width());
    root->addWidget(bar);

    // The lambdas hold a guarded pointer, which turns null when the screen is destroyed, so a late
    // callback finds that out instead of touching a dead object.
    QPointer<CameraCaptureViewController> self(this);
    // The callbacks are copied before they run: they may dismiss this screen.
    connect(cancelButton, &QPushButton::clicked, this, [self] {
        if (const std::function<void()> cancel = self ? self->onCancel : nullptr)
            cancel();
    });
    connect(captureButton, &QPushButton::clicked, this, [self] {
        // One photo at a time: a second tap before the session answers is dropped.
        if (!self || !self->session || self->capturing || self->failed)
            return;
        self->capturing = true;
        self->captureButton->setEnabled(false);
        self->session->capture();
    });
    // Without a session the screen still opens, with a working cancel button and a shutter that
    // does nothing.
    if (!session)
        return;
    session->onFrame = [self](const QImage& frame) {
        if (self)
            self->showFrame(frame);
    };
    session->onCaptured = [self](const QImage& photo) {
        if (!self)
            return;
        // The state is reset before the callback runs, because the callback may destroy this
        // screen.
        self->capturing = false;
        self->captureButton->setEnabled(true);
        if (const std::function<void(const QImage&)> captured = self->onCaptured)
            captured(photo);
    };
    session->onError = [self](const QString&) {
        // The camera stays: the user tries again or cancels.
        if (!self)
            return;
        self->capturing = false;
        // An error that arrives after the camera failed must not bring the shutter back.
        self->captureButton->setEnabled(!self->failed);
    };
    session->onCameraFailed = [self](const QString&) {
        if (self)
            self->showFailure();
    };
    // Started last, so that a frame or failure reported during start() already finds its callback.
    session->start();
}

void CameraCaptureViewController::showFrame(const QImage& frame)
{
    if (failed)
        return;
    // Kept unscaled, so that each resize scales from the full picture and not from an already
    // reduced one.
    lastFrame = frame;
    if (!previewLabel || frame.isNull())
        return;
    // The whole frame stays visible: 1920x1080 in a 960x700 label becomes 960x540, centred with
    // black above and below.
    previewLabel->setPixmap(QPixmap::fromImage(
        frame.scaled(previewLabel->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void CameraCaptureViewController::showFailure()
{
    // Only Cancel is left, to go back.
    failed = true;
    capturing = false;
    // An empty last frame also keeps resizeEvent from drawing the preview again.
    lastFrame = QImage();
    previewLabel->hide();
    failureLabel->show();
    captureButton->setEnabled(false);
}

void CameraCaptureViewController::resizeEvent(QResizeEvent* event)
{
    ViewController::resizeEvent(event);
    if (!lastFrame.isNull())
        showFrame(lastFrame);
}
