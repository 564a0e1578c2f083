#pragma once

#include "chat/ChatVC.h"
#include "chat/RecordSendUploadView.h"
#include "chat/core/ChatPresenter.h"
#include "tests/support/UserTaps.h"

#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <QToolButton>

// A ride's chat as its user meets it on the road: a message typed and sent with taps, and
// the texts the chat then holds.
namespace RoadChat {

// Taps the message field, types text as the keyboard does and taps send.
inline bool send(ChatVC* chat, const QString& text)
{
    QLineEdit* field = chat->recordSendUploadView()->messageTextField();
    if (!UserTaps::tap(field))
        return false;
    QTest::keyClicks(field, text);
    return UserTaps::tap(chat->recordSendUploadView()->sendMessage());
}

// The texts of the messages the chat holds, oldest first.
inline QStringList texts(ChatVC* chat)
{
    QStringList out;
    for (const MessageModel::Ref& m : chat->presenter()->messages())
        out << m->message.value_or(QString());
    return out;
}

} // namespace RoadChat
