#include "platform/HttpCall.h"

#include "platform/HttpTransfer.h"

HttpCall::HttpCall(QObject* parent, QObject* context, Completion completion)
    : QObject(parent)
    , context(context)
    , hasContext(context != nullptr)
    , completion(std::move(completion))
{
    // A context that goes first takes the exchange with it, unanswered.
    if (context)
        connect(context, &QObject::destroyed, this, [this] {
            finished = true;
            transfer.reset();
            deleteLater();
        });
}

HttpCall::~HttpCall() = default;

void HttpCall::abort()
{
    if (transfer && !finished)
        transfer->abort();
}

void HttpCall::start(HttpTransfer* started)
{
    transfer.reset(started);
}

void HttpCall::finish(const HttpResponse& response)
{
    if (finished)
        return;
    finished = true;
    deleteLater();
    if (hasContext && context.isNull())
        return;
    if (completion)
        completion(response);
}
