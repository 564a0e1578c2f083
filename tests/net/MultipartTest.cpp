/*
 * Sends uploads through NetworkService to the local server and takes the received body apart
 * again, so the multipart form is checked as it arrives. The tests script a reply first, then call
 * upload, which drives one request to its end. After that they fetch the recorded request and
 * split its body with parseParts, using the boundary from its Content-Type header. The form is
 * also encoded directly, without a server, where a fixed boundary makes every byte predictable.
 */
#include "net/ChatRoutes.h"
#include "net/NetworkService.h"
#include "net/TourRoutes.h"
#include "net/UserRoutes.h"
#include "tests/net/NetTestSupport.h"
#include "tests/support/TestEnvironment.h"

namespace {
struct ReceivedPart {
    QByteArray disposition;
    QByteArray contentType; // empty when the part has none
    QByteArray data;
};

// Splits a received multipart body at its boundary.
QList<ReceivedPart> parseParts(const QByteArray& body, const QByteArray& contentType)
{
    // Stays empty when the body is not framed as expected, so callers assert the number of parts
    // before they index into the list.
    QList<ReceivedPart> parts;
    const QByteArray marker = "boundary=";
    // Takes everything after the marker, so the boundary has to be the last parameter of the
    // header and must not be quoted.
    const QByteArray boundary = contentType.mid(contentType.indexOf(marker) + marker.size());
    const QByteArray delimiter = "--" + boundary;
    // The body must open with a delimiter line and end with the closing one. A form without parts
    // is just the closing line, which fails the first check and gives an empty list.
    if (!body.startsWith(QByteArray(delimiter + "\r\n"))
        || !body.endsWith(QByteArray(delimiter + "--\r\n")))
        return parts;
    // Skips the first delimiter and its line break. With the boundary B the delimiter --B has 3
    // bytes, so the first part starts at 5.
    qsizetype at = delimiter.size() + 2;
    while (true) {
        // The line break before a delimiter belongs to the delimiter and not to the data, so the
        // two are searched for together; otherwise each part would end in a stray line break.
        const qsizetype next = body.indexOf(QByteArray("\r\n" + delimiter), at);
        if (next < 0)
            break;
        const QByteArray part = body.mid(at, next - at);
        // The first blank line ends the headers; later ones are part of the data and are kept.
        const qsizetype blank = part.indexOf("\r\n\r\n");
        ReceivedPart p;
        for (const QByteArray& line : part.left(blank).split('\n')) {
            // Splitting at \n leaves a \r at the end of the line, which would otherwise end up in
            // the stored value.
            const QByteArray l = line.trimmed();
            // 21 is the length of this prefix with its blank, and 14 that of the Content-Type
            // prefix below.
            if (l.startsWith("Content-Disposition: "))
                p.disposition = l.mid(21);
            else if (l.startsWith("Content-Type: "))
                p.contentType = l.mid(14);
        }
        p.data = part.mid(blank + 4);
        parts.append(p);
        // Steps over the line break, the delimiter and the two bytes after it. Behind the last
        // delimiter those two bytes are the closing dashes, so at lands on the final line break,
        // no further delimiter is found and the loop ends.
        at = next + 2 + delimiter.size() + 2;
    }
    return parts;
}
} // namespace

class Multipart : public NetTest {
protected:
    // Returns the model, or an empty optional when the upload failed. Both callbacks write to
    // locals by reference, so the method waits for one of them, up to 20 seconds, before it
    // returns.
    std::optional<AnyModel> upload(const URLRequestBuilder& route,
        const NetworkService::TextFields& fields, const std::optional<QList<FileData>>& files)
    {
        std::optional<AnyModel> result;
        bool failed = false;
        NetworkService::upload<TestRecord>(
            route, fields, files, &context, [&](const AnyModel& m) { result = m; },
            [&](const CustomAPIError&) { failed = true; });
        EXPECT_TRUE(waitFor([&] { return result || failed; }, 20000));
        return result;
    }
    QObject context;
};

TEST_F(Multipart, TwoImagesArriveAsTwoFileParts)
{
    server().scriptNext(QStringLiteral("uploadIdentityImage"),
        DevReply { 200, R"({"model":{"Id":9}})", {}, 0, false });
    // The first file starts with a byte that is not text. The second holds a line break followed
    // by two dashes, which looks like the start of a delimiter and must come through unchanged.
    const QList<FileData> files {
        { QByteArray("\x89PNG one", 8), UploadFileType::Image, QStringLiteral("file1"),
            QStringLiteral("file1.png") },
        { QByteArray("two\r\n--not-a-boundary"), UploadFileType::Voice, QStringLiteral("file2"),
            QStringLiteral("file2.png") },
    };
    const std::optional<AnyModel> reply = upload(UserRoutes::uploadIdentityImage(), {}, files);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->as<TestRecord>()->id, 9);

    // value(0) gives a default request when none arrived, so the checks below fail instead of
    // reading past the end of the list.
    const DevRequest received
        = server().requestsTo(QStringLiteral("/api/uploadIdentityImage")).value(0);
    EXPECT_EQ(received.method, QByteArray("POST"));
    const QByteArray type = received.header("Content-Type");
    EXPECT_TRUE(type.startsWith("multipart/form-data; boundary=")) << type.toStdString();
    const QList<ReceivedPart> parts = parseParts(received.body, type);
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(parts[0].disposition, QByteArray(R"(form-data; name="file1"; filename="file1.png")"));
    EXPECT_EQ(parts[0].contentType, QByteArray("file"));
    EXPECT_EQ(parts[0].data, files[0].data);
    // An image and a voice file are sent alike.
    EXPECT_EQ(parts[1].disposition, QByteArray(R"(form-data; name="file2"; filename="file2.png")"));
    EXPECT_EQ(parts[1].contentType, QByteArray("file"));
    EXPECT_EQ(parts[1].data, files[1].data);
}

TEST_F(Multipart, TextFieldsComeFirstAndFileNamesCannotBreakTheForm)
{
    server().scriptNext(QStringLiteral("AddTourismExpert"), DevReply { 200, "{}", {}, 0, false });
    const NetworkService::TextFields fields { { QStringLiteral("Bio"), QStringLiteral("مرشد") },
        { QStringLiteral("HourCost"), QStringLiteral("50") } };
    // The quote in this file name could end the filename attribute early, and its line breaks
    // could start a header or the data.
    const QList<FileData> files { { "%PDF-1.4", UploadFileType::File,
        QStringLiteral("GuideLicence"),
        QStringLiteral("a\"b\r\nContent-Type: text/html\r\n\r\nx.pdf") } };
    ASSERT_TRUE(upload(TourRoutes::AddTourismExpert(fields), fields, files));

    const DevRequest received
        = server().requestsTo(QStringLiteral("/api/AddTourismExpert")).value(0);
    const QList<ReceivedPart> parts = parseParts(received.body, received.header("Content-Type"));
    ASSERT_EQ(parts.size(), 3);
    EXPECT_EQ(parts[0].disposition, QByteArray(R"(form-data; name="Bio")"));
    // A text field carries no Content-Type of its own, unlike a file part.
    EXPECT_TRUE(parts[0].contentType.isEmpty());
    EXPECT_EQ(parts[0].data, QStringLiteral("مرشد").toUtf8());
    EXPECT_EQ(parts[1].disposition, QByteArray(R"(form-data; name="HourCost")"));
    // The quote arrives as %22 and each line break as %0D%0A, which keeps the name on one header
    // line. The blank and the slash stay as they are.
    EXPECT_EQ(parts[2].disposition,
        QByteArray(
            R"(form-data; name="GuideLicence"; filename="a%22b%0D%0AContent-Type: text/html%0D%0A%0D%0Ax.pdf")"));
    EXPECT_EQ(parts[2].contentType, QByteArray("file"));
    EXPECT_EQ(parts[2].data, QByteArray("%PDF-1.4"));
}

TEST_F(Multipart, EmptyFileNameAndNoParts)
{
    MultipartFormData form(QByteArray("B"));
    NetworkService::appendMultipartParts(form, {},
        QList<FileData> { { "x", UploadFileType::Image, QStringLiteral("f"), QString() } });
    EXPECT_EQ(form.encode(),
        QByteArray("--B\r\nContent-Disposition: form-data; name=\"f\"; filename=\"\"\r\n"
                   "Content-Type: file\r\n\r\nx\r\n--B--\r\n"));
    // size() has to agree with the bytes that encode() really produces, headers and closing
    // delimiter included.
    EXPECT_EQ(form.size(), form.encode().size());
    MultipartFormData none(QByteArray("B"));
    NetworkService::appendMultipartParts(none, {}, std::nullopt);
    // Without fields and files only the closing delimiter is left.
    EXPECT_EQ(none.encode(), QByteArray("--B--\r\n"));
    // Forms made without a given boundary each get a different one.
    EXPECT_NE(MultipartFormData().boundary(), MultipartFormData().boundary());
}

TEST_F(Multipart, LargeBodiesStreamFromATemporaryFile)
{
    // The switch comes at exactly 10,000,000 bytes; one byte less does not use a file.
    EXPECT_FALSE(NetworkService::streamsFromFile(9'999'999));
    EXPECT_TRUE(NetworkService::streamsFromFile(10'000'000));

    server().scriptNext(
        QStringLiteral("UploadGroupChatFile"), DevReply { 200, "{}", {}, 0, false });
    // The data alone reaches the limit, so the body with its headers is past it. Marking both ends
    // makes a lost or shifted piece visible among otherwise equal bytes.
    QByteArray data(10'000'000, 'v');
    data[0] = 'A';
    data[data.size() - 1] = 'Z';
    const QList<FileData> files { { data, UploadFileType::Voice, QStringLiteral("UploadedFile"),
        QStringLiteral("voice.m4a") } };
    ASSERT_TRUE(upload(ChatRoutes::uploadFileToGroup(), {}, files));
    const DevRequest received
        = server().requestsTo(QStringLiteral("/api/UploadGroupChatFile")).value(0);
    EXPECT_GE(received.body.size(), 10'000'000);
    EXPECT_EQ(received.header("Content-Length").toLongLong(), received.body.size());
    const QList<ReceivedPart> parts = parseParts(received.body, received.header("Content-Type"));
    ASSERT_EQ(parts.size(), 1);
    EXPECT_TRUE(parts[0].data == data);
}
