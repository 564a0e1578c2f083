#pragma once

#include "chat/MessageStyle.h"
#include "chat/core/MessageModel.h"
#include "chat/core/PlayVoiceViewDelegate.h"
#include "ui/BaseTableViewCell.h"

#include <QPointer>

class PlayVoiceView;
class ImageView;
class QLabel;
class QMenu;
class QTextBrowser;
class SendingMessageTableViewCellDelegate;

// One chat row. This class shows the partner's messages; its subclass
// IncomingMessageTableViewCell shows the user's own (the names are the other way round
// from what they suggest, on purpose). The bubble is a rounded view of the cell's own;
// messageStyle is kept for the tail the screen chose and drawn as that bubble's corner.
class SendingMessageTableViewCell : public BaseTableViewCell, public PlayVoiceViewDelegate {
    Q_OBJECT
public:
    explicit SendingMessageTableViewCell(QWidget* parent = nullptr);

    void setDelegate(QObject* owner, SendingMessageTableViewCellDelegate* delegate);
    SendingMessageTableViewCellDelegate* delegate() const;

    void configure(const MessageModel::Ref& message);
    void updateSendingStatus();
    // The partner's name, and the photo when the screen shows it on this row.
    void updatePartnerDecoration();
    void layoutBubble();
    void prepareForReuse();

    MessageModel::Ref message;
    MessageStyle messageStyle = MessageStyle::bubble();
    // Own (the user's) or the partner's: which nib the phone would load.
    virtual bool isOwnCell() const { return false; }

    // The content of each kind; tests and the screen reach into these.
    void applyAppearance(bool isOwn, MessageTypeEnum::Kind kind);
    void configureVoice(const QString& soundName, const QString& durationText, double progress);

    // Menus, built when they open.
    QMenu* bubbleMenu(QWidget* parent = nullptr);
    // For the point in the text view's coordinates; nullptr when nothing is there.
    QMenu* textMenu(const QPoint& at, QWidget* parent = nullptr);
    QMenu* linkMenu(const QUrl& url, QWidget* parent = nullptr);
    QMenu* phoneMenu(const QString& number, QWidget* parent = nullptr);
    static void callNumber(const QString& number);
    // The text's links: only http, https and mailto, everything else stays text.
    static QString linkedHtml(const QString& text);

    QTextBrowser* messageTextView() const { return textView; }
    QLabel* dateLabel() const { return date; }
    QLabel* timeLabel() const { return time; }
    PlayVoiceView* voiceView() const { return voice; }
    QLabel* messageImageView() const { return imageView; }
    QWidget* coloredView() const { return bubbleView; }
    QLabel* sendingStatusLabel() const { return status; }
    ImageView* userImageView() const { return photo; }
    QLabel* usernameLabel() const { return name; }
    // The photo's alpha (0 hides it inside a run, keeping its place).
    void setUserImageAlpha(qreal alpha);
    qreal userImageAlpha() const { return photoAlpha; }

    void playVoice(const QUrl& url) override;
    void deleteVoice() override { }

protected:
    SendingMessageTableViewCell(QWidget* parent, bool own);
    void awakeFromNib() override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitText();
    void loadPhoto();

    QPointer<QObject> delegateOwner;
    SendingMessageTableViewCellDelegate* cellDelegate = nullptr;
    QTextBrowser* textView = nullptr;
    QLabel* date = nullptr;
    QLabel* time = nullptr;
    PlayVoiceView* voice = nullptr;
    QLabel* imageView = nullptr;
    QWidget* bubbleView = nullptr;
    QLabel* status = nullptr;
    ImageView* photo = nullptr;
    QLabel* name = nullptr;
    qreal photoAlpha = 1;
    bool built = false;
};
