/*
 * Turns a route and its form into a POST and hands it to ReplyHandling, with the body in memory or
 * in a temporary file depending on its size. Failures before sending take the same path with no
 * request, so the caller still hears back through completion.
 */
#include "net/NetworkService.h"

#include "net/APIConstants.h"

#include <QDir>
#include <QTemporaryFile>

void NetworkService::appendMultipartParts(MultipartFormData& form, const TextFields& parameters,
    const std::optional<QList<FileData>>& files)
{
    // QMap iterates in key order, so the fields are sent sorted by key, not in the order they were
    // inserted.
    for (auto it = parameters.begin(); it != parameters.end(); ++it)
        form.append(it.value().toUtf8(), it.key());
    if (!files)
        return;
    for (const FileData& file : *files)
        form.append(file.data, file.paramName, file.fileName, QStringLiteral("file"));
}

void NetworkService::sendForm(const URLRequestBuilder& route, const MultipartFormData& form,
    QObject* context, HttpClient::Completion completion)
{
    std::optional<URLRequest> request = route.makeRequest();
    if (!request) {
        ReplyHandling::send(std::nullopt, context, std::move(completion));
        return;
    }
    // The route's own method and content type are replaced: the form needs a body, and the header
    // must name this form's boundary or the server cannot split the parts.
    request->method = HTTPMethod::POST;
    request->headers.set(APIConstants::contentTypeHeader, form.contentType());
    // size() is computed without encoding, so a large body is never built in memory. 9,999,999
    // bytes are encoded here, 10,000,000 go to the file.
    if (!streamsFromFile(form.size())) {
        request->body = form.encode();
        ReplyHandling::send(request, context, std::move(completion));
        return;
    }
    // A large body goes to disk once and streams from there; the file is removed
    // with the reply that owns it.
    auto* file = new QTemporaryFile(QDir::tempPath() + QStringLiteral("/tavro-upload-XXXXXX"));
    // Writing leaves the position at the end, so without seek(0) the upload would start reading
    // there and find nothing.
    if (!file->open() || !form.writeTo(*file) || !file->flush() || !file->seek(0)) {
        // No reply has taken the file over yet, so it is deleted here, which also removes it from
        // disk.
        delete file;
        ReplyHandling::send(std::nullopt, context, std::move(completion));
        return;
    }
    request->body.reset();
    ReplyHandling::send(*request, file, context, std::move(completion));
}
