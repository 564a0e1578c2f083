/*
 * Builds a chat's input bar, whose text field and send button give way to a strip while a voice
 * note is recorded. The record button reports its touches to the strip, and this view is the
 * strip's delegate: onStart, onCancel and onFinished drive AudioManager and switch the look. Typed
 * text goes to the presenter that barDelegate supplies. The constructor has to create the widgets
 * before commonInit wires them and asks for the microphone.
 */
#include "chat/RecordSendUploadView.h"

#include "chat/AudioManager.h"
#include "chat/RecordButton.h"
#include "chat/RecordView.h"
#include "chat/core/ChatPresenterProtocol.h"
#include "platform/uikit/ImageAssets.h"
#include "platform/uikit/Window.h"
#include "ui/Alerts.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/Localization.h"

#include <QCoreApplication>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

namespace {

// Reuses an opacity effect already on the view; an effect of another kind is replaced, and
// setGraphicsEffect deletes it.
void setAlpha(QWidget* view, qreal alpha)
{
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(view->graphicsEffect());
    if (!effect) {
        effect = new QGraphicsOpacityEffect(view);
        view->setGraphicsEffect(effect);
    }
    effect->setOpacity(alpha);
}

} // namespace

RecordSendUploadView::RecordSendUploadView(QWidget* parent)
    : QWidget(parent)
{
    contentView = new QWidget(this);
    auto* fill = new QHBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(contentView);
    auto* row = new QHBoxLayout(contentView);
    row->setContentsMargins(12, 6, 8, 6);
    row->setSpacing(6);

    textStack = new QWidget(contentView);
    auto* textRow = new QHBoxLayout(textStack);
    textRow->setContentsMargins(0, 0, 0, 0);
    textRow->setSpacing(6);
    field = new QLineEdit(textStack);
    field->setFont(AppFont::font(AppFont::Weight::regular, 16));
    field->setMinimumHeight(40);
    // A rounded box with room inside it, as a phone's message bar draws it.
    field->setStyleSheet(QStringLiteral("QLineEdit { background: white; border: 1px solid #E2E8F0;"
                                        " border-radius: 20px; padding: 0 14px; }"));
    send = new QToolButton(textStack);
    send->setAccessibleName(L(QStringLiteral("send_message")));
    send->setIcon(QIcon(ImageAssets::tinted(
        ImageAssets::pixmap(QStringLiteral("right-arrow"), { 24, 24 }), AppColors::main())));
    send->setIconSize({ 24, 24 });
    send->setAutoRaise(true);
    send->setFixedSize(40, 40);
    textRow->addWidget(field, 1);
    textRow->addWidget(send);

    strip = new RecordView(contentView);
    strip->setMinimumHeight(40);
    record = new RecordButton(contentView);
    record->setAccessibleName(L(QStringLiteral("record_voice_message")));
    record->setFixedSize(40, 40);
    // The text part and the strip share one place, only one being shown at a time. The record
    // button stands outside both, so it stays under the finger when the text part is hidden during
    // a press.
    row->addWidget(textStack, 1);
    row->addWidget(strip, 1);
    row->addWidget(record);
    commonInit();
}

void RecordSendUploadView::commonInit()
{
    record->setRecordView(strip);
    strip->setDelegate(this, this);
    strip->setSlideToCancelText(L(QStringLiteral("slide_to_cancel")));
    setRecordingMode(false);
    setupRecordingSession();
    send->setEnabled(false);
    setAlpha(send, 0.5);
    // textEdited reports the user's edits only, not clear() or setText(), which is why
    // sendTextMessage resets the send button itself.
    connect(field, &QLineEdit::textEdited, this, &RecordSendUploadView::updateSendButton);
    // Return emits this too, after returnPressed, so sending by Return also gives up the focus.
    connect(field, &QLineEdit::editingFinished, this, [this] {
        field->clearFocus();
        updateSendButton(field->text());
    });
    connect(field, &QLineEdit::returnPressed, this, &RecordSendUploadView::sendTextMessage);
    connect(send, &QToolButton::clicked, this, &RecordSendUploadView::sendTextMessage);
    field->setPlaceholderText(L(QStringLiteral("message_placeholder")));
}

void RecordSendUploadView::setDelegate(QObject* owner, RecordSendUploadViewDelegate* delegate)
{
    delegateOwner = owner;
    barDelegate = delegate;
}

void RecordSendUploadView::updateSendButton(const QString& text)
{
    const bool any = !text.isEmpty();
    send->setEnabled(any);
    setAlpha(send, any ? 1.0 : 0.5);
}

void RecordSendUploadView::sendTextMessage()
{
    const QString text = field->text();
    // Trimming is only a test: text with spaces around it is sent as typed, and spaces alone are
    // neither sent nor cleared.
    if (text.isEmpty() || text.trimmed().isEmpty())
        return;
    ChatPresenterProtocol* presenter
        = delegateOwner && barDelegate ? barDelegate->chatPresenter() : nullptr;
    if (presenter)
        presenter->sendMessage(MessageModel::make(presenter->partner(), text));
    field->clear();
    send->setEnabled(false);
    setAlpha(send, 0.5);
}

bool RecordSendUploadView::isRecordingLook() const
{
    // isHidden() tells what setRecordingMode asked for even while the bar itself is off the
    // screen, when isVisible() would be false for both.
    return !strip->isHidden() && textStack->isHidden();
}

void RecordSendUploadView::setRecordingMode(bool recording)
{
    strip->setVisible(recording);
    textStack->setVisible(!recording);
}

void RecordSendUploadView::setupRecordingSession()
{
    recordingSession = &AudioManager::shared().backend().session();
    // setActive is tried only once the category is set; if either fails, the permission is not
    // asked for.
    if (!recordingSession->setCategoryPlayAndRecord() || !recordingSession->setActive()) {
        showAlert();
        return;
    }
    const QPointer<RecordSendUploadView> self(this);
    recordingSession->requestRecordPermission([self](bool granted) {
        if (granted)
            return;
        // The answer may come late or on another thread, so the alert is queued through the
        // application object and self is checked there, in case the bar has gone.
        QMetaObject::invokeMethod(
            qApp,
            [self] {
                if (self)
                    self->presentAlert();
            },
            Qt::QueuedConnection);
    });
}

void RecordSendUploadView::showAlert()
{
    // After the set-up that asked: the bar's screen may not be in its window yet.
    QMetaObject::invokeMethod(
        this, [this] { presentAlert(); }, Qt::QueuedConnection);
}

void RecordSendUploadView::presentAlert()
{
    // Without a key window the first one serves; without a root controller nothing is shown. The
    // call below needs its ::, since the member showAlert hides the free function.
    Window* window = Window::keyWindow();
    if (!window && !Window::windows().isEmpty())
        window = Window::windows().first();
    if (ViewController* root = window ? window->rootViewController() : nullptr)
        ::showAlert(
            root, L(QStringLiteral("error")), L(QStringLiteral("request_recording_permission")));
}

void RecordSendUploadView::onStart()
{
    AudioManager& audio = AudioManager::shared();
    audio.startRecording();
    // Without the permission the strip stays hidden and the text field remains in place.
    if (audio.recordPermissionGranted())
        setRecordingMode(true);
}

void RecordSendUploadView::onCancel()
{
    AudioManager::shared().cancelRecording();
    setRecordingMode(false);
}

void RecordSendUploadView::onFinished(double duration)
{
    AudioManager::shared().finishRecording(duration);
    setRecordingMode(false);
}

// Leaves AudioManager alone and only restores the text field, which changes nothing if onCancel or
// onFinished already did so.
void RecordSendUploadView::onAnimationEnd()
{
    setRecordingMode(false);
}
