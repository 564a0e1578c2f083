/*
 * Shows one chat: a table of messages over an input bar, with a button that leads back to the
 * newest message. The presenter's notices are handed to the main thread, where they insert or
 * refresh rows, and cells are filled from the presenter's list, in which row 0 is the newest and
 * row + 1 the next older message. Playback goes the other way round: a cell asks for its voice
 * note, the shared audio manager plays it under the row's number, and progress comes back to that
 * row. That number therefore has to follow rows inserted above it.
 */
#include "chat/ChatVC.h"

#include "chat/AudioManager.h"
#include "chat/IncomingMessageTableViewCell.h"
#include "chat/MessagesTableView.h"
#include "chat/PlayVoiceView.h"
#include "chat/RecordSendUploadView.h"
#include "platform/Dispatch.h"
#include "platform/KeyboardManager.h"
#include "platform/NotificationCenter.h"
#include "platform/uikit/Animations.h"
#include "platform/uikit/ImageAssets.h"
#include "ui/Alerts.h"
#include "ui/AppColors.h"
#include "ui/Localization.h"
#include "ui/RoundedView.h"
#include "ui/TablePaging.h"
#include "ui/Toast.h"

#include <QGraphicsOpacityEffect>
#include <QLineEdit>
#include <QRect>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace {

QColor backgroundColour()
{
    return AppColors::asset(QStringLiteral("background Color")).value_or(Qt::white);
}

} // namespace

ChatVC::ChatVC(ChatPresenter* presenter)
    : BaseVC(backgroundColour())
    , chatPresenterObject(presenter)
{
    setHidesBottomBarWhenPushed(true);
}

ChatVC::~ChatVC()
{
    // Another chat screen may have become the delegate in the meantime, and its registration must
    // survive the end of this one.
    if (AudioManager::shared().delegate() == this)
        AudioManager::shared().setDelegate(nullptr, nullptr);
}

void ChatVC::viewDidLoad()
{
    BaseVC::viewDidLoad();
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, backgroundColour());
    setPalette(p);

    // adjustForKeyboard looks for exactly this kind of layout on the screen; with another kind the
    // input bar would no longer move up for the keyboard.
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    table = new MessagesTableView(this);
    containerView = new RoundedView(this);
    bar = new RecordSendUploadView(containerView);
    auto* inBox = new QVBoxLayout(containerView);
    inBox->setContentsMargins(8, 4, 8, 4);
    inBox->addWidget(bar);
    column->addWidget(table, 1);
    column->addWidget(containerView);

    arrow = new QToolButton(this);
    arrow->setIcon(QIcon(ImageAssets::tinted(
        ImageAssets::pixmap(QStringLiteral("down-arrow"), { 22, 22 }), AppColors::main())));
    arrow->setIconSize({ 22, 22 });
    arrow->setAccessibleName(L(QStringLiteral("scroll_to_latest_message")));
    arrow->setFixedSize(40, 40);
    arrow->setStyleSheet(QStringLiteral("QToolButton { background: white; border-radius: 20px; }"));
    // setArrowButtonHidden casts the button's effect back to this type without a check, so the
    // button must keep an opacity effect.
    auto* fade = new QGraphicsOpacityEffect(arrow);
    fade->setOpacity(0);
    arrow->setGraphicsEffect(fade);
    connect(arrow, &QToolButton::clicked, this, &ChatVC::scrollToBottom);

    setupTableView();
    // The chat's own widgets keep the left-to-right arrangement in both languages.
    table->setLayoutDirection(Qt::LeftToRight);
    containerView->setLayoutDirection(Qt::LeftToRight);
    bar->setDelegate(this, this);
    AudioManager::shared().setDelegate(this, this);
    NotificationCenter::shared().addObserver(this, keyboardWillShowNotification,
        [this](const Notification& n) { adjustForKeyboard(n, true); });
    NotificationCenter::shared().addObserver(this, keyboardWillHideNotification,
        [this](const Notification& n) { adjustForKeyboard(n, false); });
    showPartnerName();
    // Loading comes last, when the table's callbacks and both delegates are in place to take what
    // it brings.
    if (chatPresenterObject)
        chatPresenterObject->loadFirstMessages();
}

// The table pulls its content through these callbacks. Without a presenter the row count is 0, so
// there is no row to make or refresh.
void ChatVC::setupTableView()
{
    table->numberOfRows
        = [this] { return chatPresenterObject ? int(chatPresenterObject->messages().size()) : 0; };
    table->cellForRow = [this](int row) { return makeCell(row); };
    table->reconfigure = [this](SendingMessageTableViewCell* cell, int row) {
        const MessageModel::Ref message = chatPresenterObject->messages().value(row);
        if (!message)
            return;
        // A row whose neighbours changed: its bubble, badge and photo follow them. A row
        // that holds another message is put right by syncRows.
        if (cell->message != message)
            return;
        configureMessageCell(cell, row, message->isIncoming());
        cell->updateSendingStatus();
        cell->updatePartnerDecoration();
    };
    table->willDisplay = [this](SendingMessageTableViewCell*, int row) {
        // The last row holds the oldest loaded message, so showing it asks for more: with 20 rows,
        // that is row 19.
        if (row + 1 == table->rowCount() && chatPresenterObject)
            chatPresenterObject->loadMoreMessages();
    };
    QPalette p = table->palette();
    p.setColor(QPalette::Window, backgroundColour());
    table->setPalette(p);
    table->widget()->setAutoFillBackground(false);
    connect(table, &MessagesTableView::scrolled, this,
        [this] { setArrowButtonHidden(table->contentOffset() <= 100); });
    connect(table, &MessagesTableView::tapped, this, &ChatVC::endEditingOnTap);
}

void ChatVC::showPartnerName()
{
    const auto& partner = chatPresenterObject ? chatPresenterObject->partner() : std::nullopt;
    setTitle(partner && partner->partnerName ? *partner->partnerName : QString());
}

void ChatVC::viewWillAppear(bool animated)
{
    BaseVC::viewWillAppear(animated);
    setNavigationBarColor(backgroundColour());
    if (arrow) {
        // The place is worked out from the current sizes: on a screen 400 wide the 40 wide button
        // goes to x = 400 - 40 - 16 = 344, and it ends 12 above the input container.
        arrow->move(width() - arrow->width() - 16,
            height() - containerView->height() - arrow->height() - 12);
        arrow->raise();
    }
}

void ChatVC::viewWillDisappear(bool animated)
{
    BaseVC::viewWillDisappear(animated);
    resetNavigationBarAppearance();
    KeyboardManager::shared().setEnabled(true);
    KeyboardManager::shared().setToolbarEnabled(true);
}

// A row outside the list counts as the other side, so the newest and the oldest message each end a
// run.
bool ChatVC::sameSide(int row, int other) const
{
    const QList<MessageModel::Ref>& list = chatPresenterObject->messages();
    if (other < 0 || other >= list.size() || row < 0 || row >= list.size())
        return false;
    return list[row]->isIncoming() == list[other]->isIncoming();
}

MessageStyle ChatVC::bubbleStyle(int row) const
{
    const bool partner = chatPresenterObject->messages().value(row)
        && chatPresenterObject->messages()[row]->isIncoming();
    const auto corner
        = partner ? MessageStyle::TailCorner::bottomLeft : MessageStyle::TailCorner::bottomRight;
    // Only a message with neighbours of its own side both above and below loses its tail. For own,
    // own, own, partner in rows 0 to 3, row 1 is a plain bubble; rows 0 and 2 have tails, and so
    // does row 3 as the last in the list.
    if (sameSide(row, row - 1) && sameSide(row, row + 1))
        return MessageStyle::bubble();
    return MessageStyle::bubbleTail(corner, MessageStyle::TailStyle::curved);
}

void ChatVC::configureMessageCell(SendingMessageTableViewCell* cell, int row, bool isPartner)
{
    const QList<MessageModel::Ref>& list = chatPresenterObject->messages();
    cell->messageStyle = bubbleStyle(row);
    cell->layoutBubble();
    // The date stays on the oldest loaded message of each day. With Tuesday, Tuesday, Monday in
    // rows 0 to 2, row 0 hides its date and rows 1 and 2 show theirs.
    const bool sameDayAsOlder
        = row + 1 < list.size() && list[row + 1]->dateText() == list[row]->dateText();
    cell->dateLabel()->setHidden(sameDayAsOlder);
    if (isPartner && cell->usernameLabel()) {
        // The photo and name belong to the oldest message of a partner's run: a row whose older
        // neighbour is also the partner's hides both. This is why rows next to an insertion are
        // configured again.
        const bool run = row + 1 < list.size() && list[row + 1]->isIncoming();
        cell->setUserImageAlpha(run ? 0 : 1);
        cell->usernameLabel()->setHidden(run);
    }
}

SendingMessageTableViewCell* ChatVC::makeCell(int row)
{
    // A row past the end of the list gives a null message, which is treated as one of the user's
    // own.
    const MessageModel::Ref message = chatPresenterObject->messages().value(row);
    const bool partner = message && message->isIncoming();
    // The user's own messages go into IncomingMessageTableViewCell, the partner's into
    // SendingMessageTableViewCell: the names read the other way round on purpose.
    SendingMessageTableViewCell* cell
        = partner ? new SendingMessageTableViewCell : new IncomingMessageTableViewCell;
    cell->resize(table->viewport()->width(), cell->sizeHint().height());
    configureMessageCell(cell, row, partner);
    cell->configure(message);
    cell->setDelegate(this, this);
    return cell;
}

void ChatVC::reloadMessages()
{
    Dispatch::main([this] { table->reloadData(); }, this);
}

void ChatVC::reloadMessage(const MessageModel::Ref& message, int index)
{
    Dispatch::main(
        [this, message, index] {
            // Rows are kept off screen too, so every own row takes its new message.
            SendingMessageTableViewCell* cell = table->cellAt(index);
            // Only the user's own rows are updated in place; a missing row or a partner's is left
            // as it is.
            if (!cell || !cell->isOwnCell())
                return;
            cell->message = message;
            cell->updateSendingStatus();
            configureMessageCell(cell, index, false);
        },
        this);
}

void ChatVC::shiftPlayingRow(int count)
{
    // The audio manager names rows by number: rows arriving above the playing note
    // would move its progress onto another message.
    AudioManager& audio = AudioManager::shared();
    // The number belongs to this chat only while this screen is the delegate. A note playing in
    // row 2 moves to row 5 when three rows arrive above it.
    if (audio.currentPlayerIndexPath() && audio.delegate() == this)
        audio.setCurrentPlayerIndexPath(*audio.currentPlayerIndexPath() + count);
}

void ChatVC::insertMessages(int count, bool atTop)
{
    if (atTop) {
        Dispatch::main(
            [this, count] {
                // The count is taken before the insertion because it limits how many older rows
                // there are to refresh: 2 new rows above 5 old ones refresh rows 2 and 3, and an
                // empty table refreshes none.
                const int before = table->rowCount();
                shiftPlayingRow(count);
                table->insertRows(0, count);
                QList<int> neighbours;
                for (int i = 0; i < count && i < before; ++i)
                    neighbours << count + i;
                table->reloadRows(neighbours);
                syncRows();
            },
            this);
        return;
    }
    const int n = table->rowCount();
    Dispatch::main(
        [this, n, count] {
            // Older messages join at the end: with 20 rows in the table the new ones start at row
            // 20, and row 19 is refreshed.
            table->insertRows(n, count);
            // The old oldest row now has an older neighbour: its badge and photo follow.
            if (n > 0)
                table->reloadRows({ n - 1 });
            syncRows();
        },
        this);
}

void ChatVC::insertSentMessage(int index)
{
    Dispatch::main(
        [this, index] {
            // This has to be read before the insertion, after which the table is never empty. The
            // former newest message, now at index + 1, may have to change its bubble.
            const bool hadRow = table->rowCount() > 0;
            shiftPlayingRow(1);
            table->insertRows(index, 1);
            if (hadRow)
                table->reloadRows({ index + 1 });
            syncRows();
            table->scrollToNewest();
        },
        this);
}

void ChatVC::syncRows()
{
    // Rows are made when they are inserted, from the list as it is then; when changes
    // queued behind this one have already moved the list on (two quick sends), a row
    // can hold another message than the list: it takes the list's.
    const QList<MessageModel::Ref>& list = chatPresenterObject->messages();
    // The table and the list can differ in length while changes are waiting, so the loop stops at
    // the shorter of the two.
    for (int row = 0; row < table->rowCount() && row < list.size(); ++row) {
        SendingMessageTableViewCell* cell = table->cellAt(row);
        if (cell->message == list[row])
            continue;
        // Own and partner messages use different cell classes. A cell of the right side is
        // refilled where it stands; one of the wrong side has to be replaced.
        if (cell->isOwnCell() == !list[row]->isIncoming()) {
            configureMessageCell(cell, row, list[row]->isIncoming());
            cell->configure(list[row]);
        } else {
            table->replaceRow(row);
        }
    }
}

void ChatVC::showPagingLoader(bool show)
{
    Dispatch::main(
        [this, show] {
            if (show)
                TablePaging::showPagingLoaderIfAtEnd(*table);
            else
                TablePaging::endRefreshingAndPaging(*table);
        },
        this);
}

void ChatVC::setArrowButtonHidden(bool hidden)
{
    // Scrolling calls this again and again; without the check each call would begin another fade.
    if (hidden == arrowHidden || !arrow)
        return;
    arrowHidden = hidden;
    auto* effect = static_cast<QGraphicsOpacityEffect*>(arrow->graphicsEffect());
    auto* fade = new QVariantAnimation(arrow);
    fade->setDuration(300);
    // The fade starts from the opacity last applied: a button hidden when it has reached only 0.4
    // fades from 0.4, not from 1.
    fade->setStartValue(arrowOpacity);
    fade->setEndValue(hidden ? 0.0 : 1.0);
    connect(fade, &QVariantAnimation::valueChanged, arrow, [this, effect](const QVariant& v) {
        arrowOpacity = v.toReal();
        effect->setOpacity(arrowOpacity);
    });
    const qreal end = hidden ? 0.0 : 1.0;
    Animations::run(fade, [this, effect, end] {
        arrowOpacity = end;
        effect->setOpacity(end);
    });
    arrow->raise();
}

void ChatVC::scrollToBottom()
{
    table->scrollToNewest();
}

void ChatVC::endEditingOnTap()
{
    // No inset means that no keyboard has been reported, so there is no editing to end.
    if (bottomInset == 0)
        return;
    bar->messageTextField()->clearFocus();
}

void ChatVC::adjustForKeyboard(const Notification& notification, bool willShow)
{
    const QVariant frame = notification.userInfo.value(keyboardFrameEndKey);
    const QVariant duration = notification.userInfo.value(keyboardDurationKey);
    const bool frameOk = frame.typeId() == QMetaType::QRect || frame.typeId() == QMetaType::QRectF;
    const bool durationOk
        = duration.typeId() == QMetaType::Double || duration.typeId() == QMetaType::Int;
    // A notice without a usable frame and duration is ignored whole, and the present inset stays.
    if (!frameOk || !durationOk)
        return;
    // The keyboard's height becomes the bottom margin: 300 lifts the input bar by 300 and takes
    // that height from the table, the one stretching item. Hiding puts the margin back to 0.
    bottomInset = willShow ? int(frame.toRectF().height()) : 0;
    if (auto* column = qobject_cast<QVBoxLayout*>(layout()))
        column->setContentsMargins(0, 0, 0, bottomInset);
    layout()->activate();
}

void ChatVC::playVoice(SendingMessageTableViewCell* cell, const QUrl& url)
{
    // The audio manager knows a note by its row, so a cell that the table cannot place is not
    // played.
    const int row = table->rowOf(cell);
    if (row >= 0)
        AudioManager::shared().play(url, 0.0, row);
}

void ChatVC::showAudioAlert(
    const QString& title, const QString& message, std::function<void()> onOk)
{
    showAlert(this, title, message, [onOk](bool ok) {
        if (ok && onOk)
            onOk();
    });
}

// The audio manager makes this call from the global thread pool, so anything added here has to go
// through Dispatch::main before it touches a widget.
void ChatVC::didFinishRecording(const QUrl&, int)
{
    // A voice note is never sent to the partner: no row, no request, no view touched.
}

void ChatVC::updatePlaybackProgress(int row, const QString& timeText, double progress)
{
    // The playing row may be scrolled out of view; this update is then dropped while the note
    // plays on.
    if (SendingMessageTableViewCell* cell = table->visibleCell(row))
        cell->voiceView()->update(timeText, progress);
}

void ChatVC::playbackDidFinish(int row, const QString& timeText)
{
    if (SendingMessageTableViewCell* cell = table->visibleCell(row)) {
        // At its natural end the note goes back to the start, with the progress at 0 and the
        // button no longer playing.
        cell->voiceView()->update(timeText, 0);
        cell->voiceView()->setPlaying(false);
    }
}

void ChatVC::playbackDidStop(int row)
{
    // A stop changes only the button and leaves the time and progress where they were, unlike a
    // finish.
    if (SendingMessageTableViewCell* cell = table->visibleCell(row))
        cell->voiceView()->setPlaying(false);
}

void ChatVC::showMessage(const QString& text)
{
    Dispatch::main([text] { showToast(ToastTheme::warning, QString(), text); }, this);
}
