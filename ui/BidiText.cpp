#include "ui/BidiText.h"

#include <QFontMetrics>

QString BidiText::isolated(const QString& text)
{
    if (text.isEmpty())
        return text;
    return QChar(firstStrongIsolate) + text + QChar(popDirectionalIsolate);
}

QString BidiText::arg(const QString& sentence, const QString& outside)
{
    return sentence.arg(isolated(outside));
}

bool BidiText::hasFormatting(const QString& text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069))
            return true;
    }
    return false;
}

QString BidiText::elidedIsolated(const QFontMetrics& metrics, const QString& text, int width)
{
    // The isolates take no room, so the cut is where Qt makes it. A text without
    // embeddings, overrides or isolates reads the same either way and is drawn as it is.
    const QString shown = metrics.elidedText(text, Qt::ElideRight, width);
    if (!hasFormatting(text))
        return shown;
    const QChar ellipsis(0x2026);
    if (shown == text || !shown.endsWith(ellipsis))
        return isolated(shown);
    return isolated(shown.chopped(1)) + ellipsis;
}
