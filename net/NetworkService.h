#pragma once

#include "net/FileData.h"
#include "net/MultipartFormData.h"
#include "net/ReplyHandling.h"

#include <QMap>

// Multipart uploads: a route's request with a form of text fields, then files, as
// its body. The reply takes the same road as every model reply.
class NetworkService {
public:
    using TextFields = QMap<QString, QString>;
    // Bodies of this many bytes or more are streamed from a temporary file.
    static constexpr qint64 fileThreshold = 10'000'000;

    // Text fields first (no file name, no content type), then each file with its
    // field name, its file name and the content type "file".
    static void appendMultipartParts(MultipartFormData& form, const TextFields& parameters,
        const std::optional<QList<FileData>>& files);

    static bool streamsFromFile(qint64 bodySize) { return bodySize >= fileThreshold; }

    // Sends form as the body of the route's request, with "Content-Type" carrying the
    // boundary. completion gets status 0 when nothing could be sent.
    static void sendForm(const URLRequestBuilder& route, const MultipartFormData& form,
        QObject* context, HttpClient::Completion completion);

    template <Codable T>
    static void upload(const URLRequestBuilder& route, const TextFields& parameters,
        const std::optional<QList<FileData>>& files, QObject* context,
        ReplyHandling::Success success, ReplyHandling::Failure failure)
    {
        MultipartFormData form;
        appendMultipartParts(form, parameters, files);
        sendForm(route, form, context,
            [success = std::move(success), failure = std::move(failure)](
                const HttpResponse& reply) { handleEnvelopeResponse<T>(reply, success, failure); });
    }
};
