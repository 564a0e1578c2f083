/*
 * Splits a multipart/form-data body held in memory into its parts. The boundary from the
 * Content-Type header gives the delimiter, and a loop moves one offset from delimiter to
 * delimiter, reading a header block and the body bytes behind it. Two helpers take the
 * Content-Disposition line apart: one cuts it at semicolons, the other strips quotes and escapes.
 * A framing mismatch drops the parts gathered so far and yields nothing.
 */
#include "devserver/DevMultipart.h"

namespace {

// A quoted header value with its backslash escapes undone.
QByteArray unquoted(const QByteArray& value)
{
    if (value.size() < 2 || !value.startsWith('"') || !value.endsWith('"'))
        return value;
    QByteArray out;
    const QByteArray inner = value.mid(1, value.size() - 2);
    for (qsizetype i = 0; i < inner.size(); ++i) {
        if (inner.at(i) == '\\' && i + 1 < inner.size())
            ++i;
        out.append(inner.at(i));
    }
    return out;
}

// The name=value fields of a Content-Disposition line, quotes respected.
QList<QByteArray> dispositionFields(const QByteArray& line)
{
    QList<QByteArray> fields;
    QByteArray current;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const char c = line.at(i);
        if (c == '\\' && quoted && i + 1 < line.size()) {
            // Both characters are kept so that an escaped quote does not end the quoted text;
            // unquoted() removes the backslash later.
            current.append(c).append(line.at(++i));
            continue;
        }
        if (c == '"')
            quoted = !quoted;
        if (c == ';' && !quoted) {
            fields.append(current.trimmed());
            current.clear();
            continue;
        }
        current.append(c);
    }
    fields.append(current.trimmed());
    return fields;
}

} // namespace

std::optional<QList<DevMultipart::Part>> DevMultipart::parts(const DevRequest& request)
{
    const QByteArray type = request.header("Content-Type");
    const qsizetype at = type.indexOf("boundary=");
    if (!type.startsWith("multipart/form-data") || at < 0)
        return std::nullopt;
    QByteArray boundary = unquoted(type.mid(at + 9).trimmed());
    const QByteArray delimiter = "--" + boundary;
    const QByteArray& body = request.body;
    if (boundary.isEmpty() || !body.startsWith(delimiter))
        return std::nullopt;
    QList<Part> out;
    qsizetype from = delimiter.size();
    while (true) {
        // The offset stands just past a delimiter here: "--" ends the body, a line break starts
        // another part.
        if (body.mid(from, 2) == "--")
            return out;
        if (body.mid(from, 2) != "\r\n")
            return std::nullopt;
        from += 2;
        const qsizetype headersEnd = body.indexOf("\r\n\r\n", from);
        // The line break before a delimiter belongs to the delimiter, so it is searched for with
        // it and stays out of the part's body.
        const qsizetype next = body.indexOf(QByteArray("\r\n" + delimiter), from);
        if (headersEnd < 0 || next < 0 || headersEnd > next)
            return std::nullopt;
        Part part;
        for (const QByteArray& raw : body.mid(from, headersEnd - from).split('\n')) {
            const QByteArray header = raw.trimmed();
            // The lower-case copy only serves to match header names; values are cut from the
            // original to keep their case.
            const QByteArray lower = header.toLower();
            if (lower.startsWith("content-type:"))
                part.contentType = header.mid(13).trimmed();
            if (!lower.startsWith("content-disposition:"))
                continue;
            for (const QByteArray& item : dispositionFields(header.mid(20))) {
                if (item.startsWith("name="))
                    part.name = unquoted(item.mid(5));
                else if (item.startsWith("filename=")) {
                    part.fileName = unquoted(item.mid(9));
                    part.hasFileName = true;
                }
            }
        }
        // With headersEnd 50 and next 60, the body is the 6 bytes from 54 on.
        part.body = body.mid(headersEnd + 4, next - headersEnd - 4);
        out.append(part);
        from = next + 2 + delimiter.size();
    }
}
