#pragma once

// Local state of one message; never sent to the server.
enum class MessageSendingStatus { inProgress, sended, failed };
