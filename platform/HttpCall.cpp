#include "platform/HttpCall.h"

#include "platform/HttpTransfer.h"
#include "platform/NetworkActivity.h"

#include <QSet>

namespace {
// The exchanges neither answered nor dropped.
QSet<const HttpCall*>& inFlight()
{
    static QSet<const HttpCall*> calls;
    return calls;
}
} // namespace

int NetworkActivity::exchangesInFlight()
{
    return int(inFlight().size());
}

void NetworkActivity::holdOpen(HttpCall* call)
{
    inFlight().remove(call);
}

HttpCall::HttpCall(QObject* parent, QObject* context, Completion completion)
    : QObject(parent)
    , context(context)
    , hasContext(context != nullptr)
    , completion(std::move(completion))
{
    inFlight().insert(this);
    // A context that goes first takes the exchange with it, unanswered.
    if (context)
        connect(context, &QObject::destroyed, this, [this] {
            finished = true;
            transfer.reset();
            deleteLater();
            inFlight().remove(this);
        });
}

HttpCall::~HttpCall()
{
    inFlight().remove(this);
}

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
    // Answered: out of the count before the completion, which may run a loop of its own
    // (a request it sends in turn is counted as it goes out).
    inFlight().remove(this);
    if ((!hasContext || !context.isNull()) && completion)
        completion(response);
}
