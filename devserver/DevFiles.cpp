/*
 * Maps a GET path below the prefix to a file in the fixtures folder and replies with its bytes, or
 * with a plain-text 404 for another method, a name outside the pattern or a file that cannot be
 * opened.
 */
#include "devserver/DevFiles.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {
QByteArray typeFor(const QString& name)
{
    // The part after the last dot in lower case, so "Plan.PDF" gives "pdf".
    const QString suffix = name.section(QLatin1Char('.'), -1).toLower();
    if (suffix == u"pdf")
        return "application/pdf";
    if (suffix == u"png")
        return "image/png";
    if (suffix == u"jpg" || suffix == u"jpeg")
        return "image/jpeg";
    if (suffix == u"svg")
        return "image/svg+xml";
    return "application/octet-stream";
}

DevReply notFound()
{
    return DevReply {
        .status = 404, .body = "not found", .headers = { { "Content-Type", "text/plain" } }
    };
}
} // namespace

DevReply DevFiles::answer(const QString& fixturesDir, const DevRequest& request)
{
    // The path must begin with prefix, whose length is simply cut off: "/files/tourism/a.png"
    // becomes "tourism/a.png".
    const QString name = request.path.mid(prefix.size());
    // One plain file name, or one in the tutorials, categories or tourism folder: no other
    // folders, so no path can leave the files folder.
    static const QRegularExpression safe(
        QStringLiteral("^((tutorials|categories|tourism)/)?[A-Za-z0-9_-]+\\.[A-Za-z0-9]+$"));
    if (request.method != "GET" || !safe.match(name).hasMatch())
        return notFound();
    QFile file(QDir(fixturesDir).filePath(QStringLiteral("files/") + name));
    if (!file.open(QIODevice::ReadOnly))
        return notFound();
    return DevReply {
        .status = 200, .body = file.readAll(), .headers = { { "Content-Type", typeFor(name) } }
    };
}
