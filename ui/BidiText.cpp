#include "ui/BidiText.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>

namespace {
// The pattern with each %N (1 to 9) replaced by the Nth text, in one pass, so that a
// "%1" inside a text from outside stays as it came.
QString filled(const QString& pattern, const QStringList& texts)
{
    QString out;
    out.reserve(pattern.size() + 16 * texts.size());
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == u'%' && i + 1 < pattern.size()) {
            const int n = pattern.at(i + 1).digitValue();
            if (n >= 1 && n <= texts.size()) {
                out += texts.at(n - 1);
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}
} // namespace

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

QString BidiText::leftToRight(const QString& text)
{
    if (text.isEmpty())
        return text;
    // A left-to-right isolate around a left-to-right override: the text is one neutral
    // piece for the line around it, and its Arabic letters keep their stored order.
    return QString(QChar(0x2066)) + QChar(0x202D) + text + QChar(0x202C) + QChar(0x2069);
}

QString BidiText::line(const QString& pattern, const QStringList& outside, qsizetype leftToRightAt)
{
    if (outside.isEmpty() || plainLine(pattern, outside).isEmpty())
        return QString();
    QStringList shown;
    shown.reserve(outside.size());
    for (qsizetype i = 0; i < outside.size(); ++i)
        shown += i == leftToRightAt ? leftToRight(outside.at(i)) : isolated(outside.at(i));
    const QChar mark(QGuiApplication::layoutDirection() == Qt::RightToLeft ? char16_t(0x200F)
                                                                           : char16_t(0x200E));
    return mark + filled(pattern, shown);
}

QString BidiText::plainLine(const QString& pattern, const QStringList& outside)
{
    return filled(pattern, outside);
}

void BidiText::setLine(
    QLabel* label, const QString& pattern, const QStringList& outside, qsizetype leftToRightAt)
{
    label->setText(line(pattern, outside, leftToRightAt));
    label->setAccessibleName(outside.isEmpty() ? QString() : plainLine(pattern, outside));
}
