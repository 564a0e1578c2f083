#pragma once

#include "platform/HttpRequest.h"
#include "platform/HttpResponse.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

class HttpTransfer;

// An HTTP exchange of HttpClient. It answers its completion once (unless its context
// went first) and then deletes itself; keep it in a QPointer.
class HttpCall : public QObject {
    Q_OBJECT
public:
    using Completion = std::function<void(const HttpResponse&)>;

    HttpCall(QObject* parent, QObject* context, Completion completion);
    ~HttpCall() override;

    // Ends the exchange now; the completion runs with HttpError::operationCanceled.
    void abort();

    // HttpClient's side: the exchange under way, or the answer when none could start.
    void start(HttpTransfer* transfer);
    void finish(const HttpResponse& response);

private:
    std::unique_ptr<HttpTransfer> transfer;
    QPointer<QObject> context;
    bool hasContext = false;
    bool finished = false;
    Completion completion;
};
