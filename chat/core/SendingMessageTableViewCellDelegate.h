#pragma once

#include <QUrl>

class ChatPresenterProtocol;
class SendingMessageTableViewCell;

// The chat screen as its message cells see it.
class SendingMessageTableViewCellDelegate {
public:
    virtual ~SendingMessageTableViewCellDelegate() = default;
    // The cell's voice view asks to play a file; the screen finds the cell's row.
    virtual void playVoice(SendingMessageTableViewCell* cell, const QUrl& url) = 0;
    // Where a failed own message is resent.
    virtual ChatPresenterProtocol* chatPresenter() const = 0;
};
