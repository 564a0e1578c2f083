/*
 * Prints Qt's log messages to standard error after masking the values that follow known credential
 * words. Once install() has registered the handler, a message passes through redact() first, then
 * is flattened to one line and written with time, level and category.
 */
#include "platform/Log.h"

#include <QDateTime>
#include <QRegularExpression>
#include <algorithm>
#include <cstdio>
#include <iterator>

namespace Log {

QString redact(const QString& message)
{
    // Most lines name no secret: the expressions below are compiled only for those
    // that carry one of their words.
    static constexpr QLatin1StringView markers[]
        = { QLatin1StringView("bearer"), QLatin1StringView("token"), QLatin1StringView("password"),
              QLatin1StringView("vcode"), QLatin1StringView("tavro-key") };
    // An expression added below needs one of its words among the markers, or lines carrying it
    // return unmasked.
    const bool mayHoldSecret
        = std::any_of(std::begin(markers), std::end(markers), [&message](QLatin1StringView marker) {
              return message.contains(marker, Qt::CaseInsensitive);
          });
    if (!mayHoldSecret)
        return message;
    static const QRegularExpression bearer(
        QStringLiteral("(Bearer)\\s+[^\\s\"',;]+"), QRegularExpression::CaseInsensitiveOption);
    // The group keeps the name, separator and opening quote, so "password": "abc" becomes
    // "password": "<redacted>".
    static const QRegularExpression token(
        QStringLiteral(
            "((?:access_?token|password|vcode|tavro-key)[\"']?\\s*[:=]\\s*[\"']?)[^\\s\"'&,;}]+"),
        QRegularExpression::CaseInsensitiveOption);
    QString out = message;
    // Bearer goes first: in "access_token=Bearer abc" the token expression stops at the space and
    // would replace the word Bearer, leaving abc readable.
    out.replace(bearer, QStringLiteral("\\1 <redacted>"));
    out.replace(token, QStringLiteral("\\1<redacted>"));
    return out;
}

namespace {
void handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const char* level = "debug";
    switch (type) {
    case QtDebugMsg:
        level = "debug";
        break;
    case QtInfoMsg:
        level = "info";
        break;
    case QtWarningMsg:
        level = "warning";
        break;
    case QtCriticalMsg:
        level = "critical";
        break;
    case QtFatalMsg:
        level = "fatal";
        break;
    }
    QString line = redact(message);
    line.replace(u'\n', u' ');
    // Qt names the category "default" when the caller gave none, so it is not printed.
    const QByteArray category = context.category && qstrcmp(context.category, "default") != 0
        ? QByteArray(" [") + context.category + "]"
        : QByteArray();
    std::fprintf(stderr, "%s %s%s %s\n",
        QDateTime::currentDateTime().toString(QStringLiteral("HH:mm:ss.zzz")).toUtf8().constData(),
        level, category.constData(), line.toUtf8().constData());
    // Qt aborts after the handler returns from a fatal message, so the line must be out by then.
    std::fflush(stderr);
}
} // namespace

void install()
{
    qInstallMessageHandler(handler);
}

} // namespace Log
