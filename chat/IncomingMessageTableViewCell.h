#pragma once

#include "chat/SendingMessageTableViewCell.h"

// The user's own messages (despite the name): the same behaviour, its own layout.
class IncomingMessageTableViewCell : public SendingMessageTableViewCell {
    Q_OBJECT
public:
    explicit IncomingMessageTableViewCell(QWidget* parent = nullptr);
    bool isOwnCell() const override { return true; }
};
