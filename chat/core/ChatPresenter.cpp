#include "chat/core/ChatPresenter.h"

#include "platform/Dispatch.h"

#include <algorithm>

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

void ChatPresenter::setView(QObject* screen)
{
    view = ScreenRef<ChatView>(screen);
}

void ChatPresenter::toView(std::function<void(ChatView&)> call)
{
    Dispatch::main(
        [this, call = std::move(call)] {
            if (ChatView* shown = view.get())
                call(*shown);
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
    chatRepository->getLastMessages(*chatPartner->reciverId, *chatPartner->tripId, newestFetchedId,
        this, [this](const ChatRepository::MessagesResult& result) {
            loadingMore = false;
            if (const auto* list = std::get_if<QList<MessageModel::Ref>>(&result))
                appendNewMessages(*list);
        });
}

void ChatPresenter::noteFetched(const QList<MessageModel::Ref>& reply)
{
    // The poll asks from the newest id a fetch brought, never from a send reply's: a
    // partner's message stored before the own copy would otherwise never be asked for.
    for (const MessageModel::Ref& item : reply) {
        if (item->id)
            newestFetchedId = qMax(newestFetchedId, *item->id);
    }
}

void ChatPresenter::appendNewMessages(const QList<MessageModel::Ref>& reply)
{
    noteFetched(reply);
    QList<MessageModel::Ref> kept;
    for (const MessageModel::Ref& item : reply) {
        if (!item->id || isTaken(*item->id))
            continue;
        // An own copy that comes while a send is out may be that send's: its reply names
        // it by id, so it waits for the replies rather than showing beside its row.
        if (sendsInFlight > 0 && !item->isIncoming()) {
            heldOwnCopies.insert(*item->id, item);
            continue;
        }
        // Taken as it is met, so that a reply naming an id twice shows it once.
        processedMessageIds.insert(*item->id);
        kept << item;
    }
    insertAtTop(kept);
}

bool ChatPresenter::isTaken(qint64 id) const
{
    return processedMessageIds.contains(id) || heldOwnCopies.contains(id);
}

void ChatPresenter::insertAtTop(const QList<MessageModel::Ref>& items)
{
    if (items.isEmpty())
        return;
    messageList = items + messageList;
    const int count = int(items.size());
    toView([count](ChatView& v) { v.insertMessages(count, true); });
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
    noteFetched(reply);
    // A page may overlap what a poll or a send has already shown.
    // An own copy held for a send is that send's to place, whatever the page holds.
    QList<MessageModel::Ref> fresh;
    for (const MessageModel::Ref& item : reply) {
        if (item->id && isTaken(*item->id))
            continue;
        if (item->id)
            processedMessageIds.insert(*item->id);
        fresh << item;
    }
    if (messageList.isEmpty()) {
        messageList = fresh;
        toView([](ChatView& v) { v.reloadMessages(); });
        return;
    }
    if (fresh.isEmpty())
        return;
    messageList += fresh;
    const int count = int(fresh.size());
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
    ++sendsInFlight;
    chatRepository->sendMessage(
        message->params(), this, [this, message](const ChatRepository::MessageResult& result) {
            --sendsInFlight;
            if (const auto* copy = std::get_if<MessageModel::Ref>(&result))
                handleSendResult(*copy, message);
            else
                handleSendResult(std::nullopt, message);
            releaseHeldCopies();
        });
}

void ChatPresenter::handleSendResult(
    const std::optional<MessageModel::Ref>& copy, const MessageModel::Ref& sent)
{
    const int row = indexOf(sent);
    if (row < 0)
        return;
    if (copy) {
        const qint64 id = (*copy)->id.value_or(0);
        heldOwnCopies.remove(id);
        const int shown = (*copy)->id ? indexOfId(id) : -1;
        if (shown >= 0 && shown != row) {
            // Already in the list under its id: the local row goes rather than show it twice.
            messageList.removeAt(row);
            toView([](ChatView& v) { v.reloadMessages(); });
            return;
        }
        processedMessageIds.insert(id);
        replaceMessage(row, *copy);
        const MessageModel::Ref server = *copy;
        toView([server, row](ChatView& v) { v.reloadMessage(server, row); });
        return;
    }
    sent->messageStatus = MessageSendingStatus::failed;
    toView([sent, row](ChatView& v) { v.reloadMessage(sent, row); });
}

void ChatPresenter::releaseHeldCopies()
{
    // Own copies no send reply claimed (sent from elsewhere, or a reply that failed after the
    // server stored it) show once every send has answered.
    if (sendsInFlight > 0 || heldOwnCopies.isEmpty())
        return;
    QList<MessageModel::Ref> held = heldOwnCopies.values();
    heldOwnCopies.clear();
    std::sort(held.begin(), held.end(),
        [](const MessageModel::Ref& a, const MessageModel::Ref& b) { return *a->id > *b->id; });
    for (const MessageModel::Ref& item : held)
        processedMessageIds.insert(*item->id);
    insertAtTop(held);
}

void ChatPresenter::replaceMessage(int index, const MessageModel::Ref& message)
{
    messageList[index] = message;
}

int ChatPresenter::indexOfId(qint64 id) const
{
    for (int i = 0; i < messageList.size(); ++i) {
        if (messageList[i]->id == id)
            return i;
    }
    return -1;
}

int ChatPresenter::indexOf(const MessageModel::Ref& message) const
{
    for (int i = 0; i < messageList.size(); ++i) {
        if (messageList[i] == message)
            return i;
    }
    return -1;
}
