/*
 * Puts one screen object behind four callback interfaces, so that its collaborators can reach it
 * without knowing the screen's class. Message changes come in through ChatView, finished
 * recordings and playback news through AudioManagerDelegate, and a request to play a cell's voice
 * message through playVoice. Playback callbacks name their cell by row number, which ties them to
 * the table's current order. BaseVC has to stay first among the bases, since Qt's moc expects the
 * QObject base there.
 */
#pragma once

#include "app/BaseVC.h"
#include "chat/MessageStyle.h"
#include "chat/core/AudioManagerDelegate.h"
#include "chat/core/ChatPresenter.h"
#include "chat/core/ChatView.h"
#include "chat/core/RecordSendUploadViewDelegate.h"
#include "chat/core/SendingMessageTableViewCellDelegate.h"

#include <QPointer>

// Only pointers and references to these types appear below, so declarations are enough here.
class MessagesTableView;
class QToolButton;
class RecordSendUploadView;
class RoundedView;
struct Notification;

// The trip chat: the messages, newest at the bottom, the input bar with its text field
// and hold-to-record button, and an arrow back to the newest message. It relays voice
// playback between the audio manager and its cells.
class ChatVC : public BaseVC,
               public ChatView,
               public RecordSendUploadViewDelegate,
               public SendingMessageTableViewCellDelegate,
               public AudioManagerDelegate {
    Q_OBJECT
public:
    // Being inline, these constants have one definition however many sources include the header.
    // The texts are UIKit's own names; poster and observer meet only if they match exactly.
    static inline const QString keyboardWillShowNotification
        = QStringLiteral("UIKeyboardWillShowNotification");
    static inline const QString keyboardWillHideNotification
        = QStringLiteral("UIKeyboardWillHideNotification");
    // The user-info keys: the keyboard's end frame (QRect) and its animation (seconds).
    static inline const QString keyboardFrameEndKey
        = QStringLiteral("UIKeyboardFrameEndUserInfoKey");
    // Qt animations take milliseconds, so a value of 0.25 here means 250 there.
    static inline const QString keyboardDurationKey
        = QStringLiteral("UIKeyboardAnimationDurationUserInfoKey");

    explicit ChatVC(ChatPresenter* presenter);
    ~ChatVC() override;

    ChatPresenter* presenter() const { return chatPresenterObject; }

    // ChatView
    void reloadMessages() override;
    void reloadMessage(const MessageModel::Ref& message, int index) override;
    // Rows added at the top raise the number of each row below them, so whatever is remembered by
    // row has to move by count: after 20 new rows, row 3 is row 23.
    void insertMessages(int count, bool atTop) override;
    void insertSentMessage(int index) override;
    void showPagingLoader(bool show) override;

    // The same object as presenter(), seen through its protocol. The conversion needs the complete
    // ChatPresenter type, hence the include.
    ChatPresenterProtocol* chatPresenter() const override { return chatPresenterObject; }
    void playVoice(SendingMessageTableViewCell* cell, const QUrl& url) override;

    // AudioManagerDelegate
    void showAudioAlert(
        const QString& title, const QString& message, std::function<void()> onOk) override;
    void didFinishRecording(const QUrl& file, int seconds) override;
    void updatePlaybackProgress(int row, const QString& timeText, double progress) override;
    void playbackDidFinish(int row, const QString& timeText) override;
    void playbackDidStop(int row) override;
    void showMessage(const QString& text) override;
    MessagesTableView* messagesTableView() const override { return table; }

    RecordSendUploadView* recordSendUploadView() const { return bar; }
    QToolButton* arrowButton() const { return arrow; }
    qreal arrowAlpha() const { return arrowOpacity; }
    int messageViewBottomConstraint() const { return bottomInset; }

    // Which bubble a row gets: a tail on the newest and the oldest of a run.
    MessageStyle bubbleStyle(int row) const;
    void configureMessageCell(SendingMessageTableViewCell* cell, int row, bool isPartner);
    void scrollToBottom();
    void adjustForKeyboard(const Notification& notification, bool willShow);

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void setupTableView();
    void showPartnerName();
    SendingMessageTableViewCell* makeCell(int row);
    void setArrowButtonHidden(bool hidden);
    void endEditingOnTap();
    void shiftPlayingRow(int count);
    void syncRows();
    bool sameSide(int row, int other) const;

    ChatPresenter* chatPresenterObject;
    // Null until set, and the accessors above return these pointers unchecked, so an early caller
    // gets null.
    MessagesTableView* table = nullptr;
    RecordSendUploadView* bar = nullptr;
    RoundedView* containerView = nullptr;
    QToolButton* arrow = nullptr;
    // Opacity and hidden flag are separate fields that start in agreement: out of sight.
    qreal arrowOpacity = 0;
    bool arrowHidden = true;
    int bottomInset = 0;
};
