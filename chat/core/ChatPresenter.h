#pragma once

#include "app/core/ScreenRef.h"
#include "chat/core/ChatPresenterProtocol.h"
#include "chat/core/ChatRepository.h"
#include "chat/core/ChatView.h"
#include "platform/Clock.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <memory>

// One trip chat's messages: the first and older pages, a poll for newer ones every
// five seconds from creation, and sends with an immediate local row. Holds its view
// weakly; replies and ticks after it is gone do nothing.
class ChatPresenter : public QObject, public ChatPresenterProtocol {
    Q_OBJECT
public:
    static constexpr int pollInterval = 5000;

    ChatPresenter(std::unique_ptr<ChatRepository> repository,
        const std::optional<ChatPartner>& partner, QObject* parent = nullptr);
    ~ChatPresenter() override;

    // The chat screen, held weakly: calls stop when it is destroyed.
    void setView(QObject* screen);
    QObject* viewObject() const { return view.object(); }

    const QList<MessageModel::Ref>& messages() const override { return messageList; }
    const std::optional<ChatPartner>& partner() const override { return chatPartner; }
    void loadFirstMessages() override;
    void loadMoreMessages() override;
    void sendMessage(const MessageModel::Ref& message) override;
    void resendMessage(const MessageModel::Ref& message) override;

    bool isLoadingMore() const { return loadingMore; }
    bool noMessagesToLoad() const { return noMoreToLoad; }

private:
    void startTimer();
    void scheduleTick();
    void getNewMessages();
    void appendNewMessages(const QList<MessageModel::Ref>& reply);
    void noteFetched(const QList<MessageModel::Ref>& reply);
    void insertAtTop(const QList<MessageModel::Ref>& items);
    void releaseHeldCopies();
    void getOldMessages();
    void handleOldMessages(const QList<MessageModel::Ref>& reply, qint64 askedWith);
    void send(const MessageModel::Ref& message);
    void handleSendResult(
        const std::optional<MessageModel::Ref>& copy, const MessageModel::Ref& sent);
    void replaceMessage(int index, const MessageModel::Ref& message);
    int indexOf(const MessageModel::Ref& message) const;
    int indexOfId(qint64 id) const;
    // Shown already, or held for a send's reply.
    bool isTaken(qint64 id) const;
    bool canRequest() const;
    void toView(std::function<void(ChatView&)> call);

    std::unique_ptr<ChatRepository> chatRepository;
    std::optional<ChatPartner> chatPartner;
    QList<MessageModel::Ref> messageList;
    bool loadingMore = false;
    bool noMoreToLoad = false;
    // Ids of the messages in the list; a message is taken or skipped by its id alone.
    QSet<qint64> processedMessageIds;
    qint64 newestFetchedId = 0;
    int sendsInFlight = 0;
    QHash<qint64, MessageModel::Ref> heldOwnCopies;
    Clock::Handle timer;
    ScreenRef<ChatView> view;
};
