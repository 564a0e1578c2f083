#pragma once

#include "chat/core/RecordSendUploadViewDelegate.h"
#include "chat/core/RecordViewDelegate.h"

#include <QPointer>
#include <QWidget>

class AudioSession;
class QLineEdit;
class QToolButton;
class RecordButton;
class RecordView;

// The chat's input bar: a text field with its send button (the text look), or the
// recording strip while a voice note is recorded (the recording look); the hold-to-
// record button is always there.
class RecordSendUploadView : public QWidget, public RecordViewDelegate {
    Q_OBJECT
public:
    explicit RecordSendUploadView(QWidget* parent = nullptr);

    void setDelegate(QObject* owner, RecordSendUploadViewDelegate* delegate);

    RecordButton* recordButton() const { return record; }
    RecordView* recordView() const { return strip; }
    QLineEdit* messageTextField() const { return field; }
    QToolButton* sendMessage() const { return send; }
    QWidget* textFieldSendBtnUploadImgStackView() const { return textStack; }
    bool isRecordingLook() const;

    void sendTextMessage();
    void setRecordingMode(bool recording);
    void updateSendButton(const QString& text);

    void onStart() override;
    void onCancel() override;
    void onFinished(double duration) override;
    void onAnimationEnd() override;

private:
    void commonInit();
    void setupRecordingSession();
    void showAlert();
    void presentAlert();

    QWidget* contentView = nullptr;
    RecordButton* record = nullptr;
    RecordView* strip = nullptr;
    QLineEdit* field = nullptr;
    QToolButton* send = nullptr;
    QWidget* textStack = nullptr;
    AudioSession* recordingSession = nullptr;
    QPointer<QObject> delegateOwner;
    RecordSendUploadViewDelegate* barDelegate = nullptr;
};
