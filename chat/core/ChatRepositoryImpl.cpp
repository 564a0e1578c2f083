/*
 * Fetches pages of chat messages and posts new ones. The two list methods differ in their route
 * alone and share requestMessages, while sendMessage calls requestChat itself; requestChat sends
 * the route and unwraps the reply envelope. A completion then receives either freshly allocated
 * shared messages or a CustomAPIError. Nothing is remembered between calls, so matching a reply to
 * a row already on screen is up to the caller.
 */
#include "chat/core/ChatRepositoryImpl.h"

#include "net/ChatRoutes.h"
#include "net/ReplyHandling.h"

namespace {

// requestModel, with a 200 that reads as no value of T failing as the chat's decoding
// error rather than as a server error.
template <Codable T>
void requestChat(const ChatRoutes& route, QObject* context, ReplyHandling::Success success,
    ReplyHandling::Failure failure)
{
    // The status is tested for exactly 200. An error found in a 200 reply is replaced by
    // decodingError, whereas one from a 404 or 500 reaches failure as it was reported.
    ReplyHandling::send(route.makeRequest(), context,
        [success = std::move(success), failure = std::move(failure)](const HttpResponse& reply) {
            handleEnvelopeResponse<T>(
                reply, success, [&failure, ok = reply.status == 200](const CustomAPIError& error) {
                    failure(ok ? CustomAPIError(CustomAPIError::decodingError) : error);
                });
        });
}

void requestMessages(
    const ChatRoutes& route, QObject* context, ChatRepository::MessagesCompletion completion)
{
    // completion is copied into both callbacks because either one may end the request; moving it
    // into the first would leave the second with an empty function.
    requestChat<QList<MessageModel>>(
        route, context,
        [completion](const AnyModel& reply) {
            // The type asked for here has to stay the same as the template argument of requestChat
            // above, or the value would not be found in the reply.
            const std::optional<QList<MessageModel>> list = reply.as<QList<MessageModel>>();
            if (!list) {
                completion(CustomAPIError(CustomAPIError::decodingError));
                return;
            }
            // Each message gets its own allocation, in the order of the reply, so that rows can
            // later be told apart by pointer. An empty list completes as an empty list, not as an
            // error.
            QList<MessageModel::Ref> out;
            out.reserve(list->size());
            for (const MessageModel& m : *list)
                out.append(std::make_shared<MessageModel>(m));
            completion(out);
        },
        [completion](const CustomAPIError& error) { completion(error); });
}

} // namespace

void ChatRepositoryImpl::getOldMessages(qint64 partnerId, qint64 tripId, qint64 lastMessageId,
    QObject* context, MessagesCompletion completion)
{
    requestMessages(ChatRoutes::GetOldChatMessages(partnerId, tripId, lastMessageId), context,
        std::move(completion));
}

void ChatRepositoryImpl::getLastMessages(qint64 partnerId, qint64 tripId, qint64 lastMessageId,
    QObject* context, MessagesCompletion completion)
{
    requestMessages(ChatRoutes::getLastMessages(partnerId, tripId, lastMessageId), context,
        std::move(completion));
}

void ChatRepositoryImpl::sendMessage(
    const Parameters& parameters, QObject* context, MessageCompletion completion)
{
    requestChat<MessageModel>(
        ChatRoutes::sendMessage(parameters), context,
        [completion](const AnyModel& reply) {
            const std::optional<MessageModel> copy = reply.as<MessageModel>();
            if (!copy) {
                completion(CustomAPIError(CustomAPIError::decodingError));
                return;
            }
            // This is a new instance built from the reply, not the pending message whose params()
            // may have supplied the request.
            completion(std::make_shared<MessageModel>(*copy));
        },
        [completion](const CustomAPIError& error) { completion(error); });
}
