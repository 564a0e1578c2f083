#include "platform/HubLog.h"

#include <QLoggingCategory>
#include <QRegularExpression>

Q_LOGGING_CATEGORY(hubLog, "tavro.hub", QtDebugMsg)

bool HubLog::enabled(HubLogLevel at) const
{
    return current != HubLogLevel::None && static_cast<int>(at) >= static_cast<int>(current);
}

void HubLog::debug(const QString& message) const
{
    if (enabled(HubLogLevel::Debug))
        qCDebug(hubLog).noquote() << sanitize(message);
}

void HubLog::info(const QString& message) const
{
    if (enabled(HubLogLevel::Information))
        qCInfo(hubLog).noquote() << sanitize(message);
}

void HubLog::warning(const QString& message) const
{
    if (enabled(HubLogLevel::Warning))
        qCWarning(hubLog).noquote() << sanitize(message);
}

void HubLog::error(const QString& message) const
{
    if (enabled(HubLogLevel::Error))
        qCCritical(hubLog).noquote() << sanitize(message);
}

QString HubLog::sanitize(const QString& text)
{
    // Most lines carry no secret: the expressions are compiled only for those that hold
    // one of their words.
    if (!text.contains(QLatin1StringView("id="), Qt::CaseInsensitive)
        && !text.contains(QLatin1StringView("access_token="), Qt::CaseInsensitive)
        && !text.contains(QLatin1StringView("bearer"), Qt::CaseInsensitive))
        return text;
    static const QRegularExpression query(QStringLiteral("([?&](?:id|access_token)=)[^&#\\s\"']*"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression bearer(
        QStringLiteral("(Bearer)\\s+[^\\s\"',;]+"), QRegularExpression::CaseInsensitiveOption);
    QString out = text;
    out.replace(query, QStringLiteral("\\1<redacted>"));
    out.replace(bearer, QStringLiteral("\\1 <redacted>"));
    return out;
}

QString HubLog::describe(const QUrl& url)
{
    return url.adjusted(QUrl::RemoveQuery | QUrl::RemoveUserInfo | QUrl::RemoveFragment).toString();
}
