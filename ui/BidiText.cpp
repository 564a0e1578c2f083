#include "ui/BidiText.h"

#include <QFontMetrics>

QString BidiText::isolated(const QString& text)
{
    if (text.isEmpty())
        return text;
    return QChar(firstStrongIsolate) + text + QChar(popDirectionalIsolate);
}

QString BidiText::elidedIsolated(const QFontMetrics& metrics, const QString& text, int width)
{
    // The isolates take no room, so the cut is where Qt makes it.
    const QString shown = metrics.elidedText(text, Qt::ElideRight, width);
    const QChar ellipsis(0x2026);
    if (shown == text || !shown.endsWith(ellipsis))
        return isolated(shown);
    return isolated(shown.chopped(1)) + ellipsis;
}
