#pragma once

#include "chat/core/ChatPartner.h"
#include "chat/core/ChatRepositoryImpl.h"

#include <QObject>
#include <QPointer>
#include <memory>

// The chat presenter; its view is held weakly and set after creation.
class ChatPresenter : public QObject {
    Q_OBJECT
public:
    ChatPresenter(std::unique_ptr<ChatRepositoryImpl> repository, const ChatPartner& partner,
        QObject* parent = nullptr)
        : QObject(parent)
        , repo(std::move(repository))
        , chatPartner(partner)
    {
    }
    const ChatPartner& partner() const { return chatPartner; }
    QPointer<QObject> view;

private:
    std::unique_ptr<ChatRepositoryImpl> repo;
    ChatPartner chatPartner;
};
