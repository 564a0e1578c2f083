/*
 * Collects form parts and produces the body either in memory or on a device. Appending a part
 * builds its header bytes at once, with the boundary fixed at construction. size, encode and
 * writeTo walk the same parts in the same layout of head, data, CRLF and then the closing line, so
 * a change to one must be made in all three.
 */
#include "net/MultipartFormData.h"

#include <QRandomGenerator>

namespace {
const QByteArray crlf("\r\n");
} // namespace

MultipartFormData::MultipartFormData(QByteArray boundary)
    : separator(std::move(boundary))
{
    if (separator.isEmpty()) {
        // Four 32-bit values make 16 random bytes, written as 32 hex digits. With that many, the
        // boundary will practically never turn up inside a part's data, where it would end the
        // part early.
        quint32 random[4];
        QRandomGenerator::system()->fillRange(random);
        separator = "tavro.boundary."
            + QByteArray(reinterpret_cast<const char*>(random), sizeof random).toHex();
    }
}

QByteArray MultipartFormData::escapeName(const QString& name)
{
    QByteArray out;
    // Working on UTF-8 bytes is enough, since the three escaped characters never occur inside a
    // multi-byte sequence. The name a"b becomes a%22b.
    for (const char c : name.toUtf8()) {
        if (c == '"')
            out += "%22";
        else if (c == '\r')
            out += "%0D";
        else if (c == '\n')
            out += "%0A";
        else
            out += c;
    }
    return out;
}

void MultipartFormData::append(const QByteArray& data, const QString& name,
    const std::optional<QString>& fileName, const std::optional<QString>& contentType)
{
    QByteArray head = "--" + separator + crlf + "Content-Disposition: form-data; name=\""
        + escapeName(name) + '"';
    if (fileName)
        head += "; filename=\"" + escapeName(*fileName) + '"';
    head += crlf;
    if (contentType)
        head += "Content-Type: " + escapeName(*contentType) + crlf;
    // This second CRLF makes the blank line that separates the headers from the data.
    head += crlf;
    parts.append({ head, data });
}

QByteArray MultipartFormData::contentType() const
{
    return "multipart/form-data; boundary=" + separator;
}

QByteArray MultipartFormData::closing() const
{
    return "--" + separator + "--" + crlf;
}

qint64 MultipartFormData::size() const
{
    // An empty form still has its closing line: with a one-byte boundary that is 2 + 1 + 2 + 2 = 7
    // bytes.
    qint64 total = closing().size();
    for (const Part& part : parts)
        total += part.head.size() + part.data.size() + crlf.size();
    return total;
}

QByteArray MultipartFormData::encode() const
{
    QByteArray out;
    out.reserve(size());
    for (const Part& part : parts)
        out += part.head + part.data + crlf;
    out += closing();
    return out;
}

bool MultipartFormData::writeTo(QIODevice& device) const
{
    for (const Part& part : parts) {
        // A short write counts as a failure too. Whatever was written before it stays on the
        // device.
        if (device.write(part.head) != part.head.size()
            || device.write(part.data) != part.data.size() || device.write(crlf) != crlf.size())
            return false;
    }
    const QByteArray end = closing();
    return device.write(end) == end.size();
}
