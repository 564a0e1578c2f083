/*
 * The constructor hands its base a fixed true and adds no setup.
 */
#include "chat/IncomingMessageTableViewCell.h"

IncomingMessageTableViewCell::IncomingMessageTableViewCell(QWidget* parent)
    : SendingMessageTableViewCell(parent, true)
{
}
