#include "chat/core/ChatPresenter.h"

#include "platform/Dispatch.h"

ChatPresenter::ChatPresenter(std::unique_ptr<ChatRepository> repository,
    const std::optional<ChatPartner>& partner, QObject* parent)
    : QObject(parent)
    , chatRepository(std::move(repository))
    , chatPartner(partner)
{
    startTimer();
}

ChatPresenter::~ChatPresenter()
{
    timer.cancel();
}

void ChatPresenter::setView(QObject* owner, ChatView* chatView)
{
    viewOwner = owner;
    view = chatView;
}

void ChatPresenter::toView(std::function<void(ChatView&)> call)
{
    Dispatch::main(
        [this, call = std::move(call)] {
            if (viewOwner && view)
                call(*view);
        },
        this);
}

void ChatPresenter::startTimer()
{
    scheduleTick();
}

void ChatPresenter::scheduleTick()
{
    // Re-armed on every tick; the presenter as context ends it with the presenter.
    timer = Clock::shared().schedule(pollInterval, this, [this] {
        scheduleTick();
        if (loadingMore)
            return;
        loadingMore = true;
        getNewMessages();
    });
}

bool ChatPresenter::canRequest() const
{
    return chatPartner && chatPartner->reciverId && chatPartner->tripId;
}

void ChatPresenter::getNewMessages()
{
    // Without whom and which trip nothing is asked, and the flag stays set.
    if (!canRequest())
        return;
    qint64 lastId = 0;
    for (const MessageModel::Ref& m : messageList) {
        if (m->id) {
            lastId = *m->id;
            break;
        }
    }
    chatRepository->getLastMessages(*chatPartner->reciverId, *chatPartner->tripId, lastId, this,
        [this](const ChatRepository::MessagesResult& result) {
            loadingMore = false;
            if (const auto* list = std::get_if<QList<MessageModel::Ref>>(&result))
                appendNewMessages(*list);
        });
}

void ChatPresenter::appendNewMessages(const QList<MessageModel::Ref>& reply)
{
    QList<MessageModel::Ref> kept;
    QList<qint64> keptStamps;
    for (const MessageModel::Ref& item : reply) {
        if (!item->id || processedMessageIds.contains(*item->id))
            continue;
        const qint64 stamp = item->localDateTime.value_or(chatNowMilliseconds());
        if (processedMessageLocalDate.contains(stamp))
            continue;
        kept << item;
        keptStamps << stamp;
    }
    if (kept.isEmpty())
        return;

    QList<MessageModel::Ref> inserted;
    QList<MessageModel::Ref> replacements;
    for (int i = 0; i < kept.size(); ++i) {
        const MessageModel::Ref& item = kept[i];
        processedMessageIds.insert(*item->id);
        processedMessageLocalDate.insert(keptStamps[i]);
        // The server's copy of an own send whose reply is still out takes that row,
        // so the message does not show twice; the late reply then finds no row.
        int pendingRow = -1;
        if (!item->isIncoming() && item->localDateTime) {
            for (int row = 0; row < messageList.size(); ++row) {
                const MessageModel::Ref& m = messageList[row];
                if (!m->id && m->localDateTime == item->localDateTime) {
                    pendingRow = row;
                    break;
                }
            }
        }
        if (pendingRow >= 0) {
            replaceMessage(pendingRow, item);
            replacements << item;
        } else {
            inserted << item;
        }
    }
    if (!inserted.isEmpty()) {
        messageList = inserted + messageList;
        const int count = int(inserted.size());
        toView([count](ChatView& v) { v.insertMessages(count, true); });
    }
    for (const MessageModel::Ref& item : replacements) {
        const int row = indexOf(item);
        toView([item, row](ChatView& v) { v.reloadMessage(item, row); });
    }
}

void ChatPresenter::loadFirstMessages()
{
    if (loadingMore)
        return;
    loadingMore = true;
    getOldMessages();
}

void ChatPresenter::loadMoreMessages()
{
    if (loadingMore || noMoreToLoad)
        return;
    toView([](ChatView& v) { v.showPagingLoader(true); });
    loadingMore = true;
    getOldMessages();
}

void ChatPresenter::getOldMessages()
{
    if (!canRequest())
        return;
    const qint64 lastId = messageList.isEmpty() ? 0 : messageList.last()->id.value_or(0);
    chatRepository->getOldMessages(*chatPartner->reciverId, *chatPartner->tripId, lastId, this,
        [this, lastId](const ChatRepository::MessagesResult& result) {
            loadingMore = false;
            toView([](ChatView& v) { v.showPagingLoader(false); });
            if (const auto* list = std::get_if<QList<MessageModel::Ref>>(&result))
                handleOldMessages(*list, lastId);
        });
}

void ChatPresenter::handleOldMessages(const QList<MessageModel::Ref>& reply, qint64 askedWith)
{
    // An empty page below a known message means the beginning was reached.
    if (reply.isEmpty() && askedWith != 0)
        noMoreToLoad = true;
    if (messageList.isEmpty()) {
        messageList = reply;
        toView([](ChatView& v) { v.reloadMessages(); });
        return;
    }
    if (reply.isEmpty())
        return;
    messageList += reply;
    const int count = int(reply.size());
    toView([count](ChatView& v) { v.insertMessages(count, false); });
}

void ChatPresenter::sendMessage(const MessageModel::Ref& message)
{
    if (!message)
        return;
    messageList.prepend(message);
    toView([](ChatView& v) { v.insertSentMessage(0); });
    send(message);
}

void ChatPresenter::resendMessage(const MessageModel::Ref& message)
{
    if (!message)
        return;
    send(message);
}

void ChatPresenter::send(const MessageModel::Ref& message)
{
    chatRepository->sendMessage(
        message->params(), this, [this, message](const ChatRepository::MessageResult& result) {
            if (const auto* copy = std::get_if<MessageModel::Ref>(&result))
                handleSendResult(*copy, message);
            else
                handleSendResult(std::nullopt, message);
        });
}

void ChatPresenter::handleSendResult(
    const std::optional<MessageModel::Ref>& copy, const MessageModel::Ref& sent)
{
    const int row = indexOf(sent);
    if (row < 0)
        return;
    if (copy) {
        processedMessageIds.insert((*copy)->id.value_or(0));
        replaceMessage(row, *copy);
        const MessageModel::Ref server = *copy;
        toView([server, row](ChatView& v) { v.reloadMessage(server, row); });
        return;
    }
    sent->messageStatus = MessageSendingStatus::failed;
    toView([sent, row](ChatView& v) { v.reloadMessage(sent, row); });
}

void ChatPresenter::replaceMessage(int index, const MessageModel::Ref& message)
{
    messageList[index] = message;
}

int ChatPresenter::indexOf(const MessageModel::Ref& message) const
{
    for (int i = 0; i < messageList.size(); ++i) {
        if (messageList[i] == message)
            return i;
    }
    return -1;
}
