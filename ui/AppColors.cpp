/*
 * Gives the app its colours, parsed from hex text by fromHex. Most accessors parse a constant or
 * look up a named asset on their first call and keep the result in a function static; the bubble
 * and track colours reuse other accessors. asset searches the table by exact name and parses on
 * each call, reporting a missing name as nothing, while the accessors built on it fall back to
 * white.
 */
#include "ui/AppColors.h"

#include <QHash>

namespace {

// The colour assets of the app, in one place. Values chosen to sit with the brand
// colours: a near-white page, a green and a red for positive and negative amounts,
// a blue and the navy for the two header styles; each reads at 4.5:1 with white.
const QHash<QString, QString>& colourAssets()
{
    // Built on first use, so it is ready even for a caller that runs during static initialisation.
    static const QHash<QString, QString> assets {
        { QStringLiteral("background Color"), QStringLiteral("#F5F7FA") },
        { QStringLiteral("postiveColor"), QStringLiteral("#1E7F52") },
        { QStringLiteral("negativeColor"), QStringLiteral("#C93035") },
        { QStringLiteral("Header Color"), QStringLiteral("#2A7AB0") },
        { QStringLiteral("Header Color2"), QStringLiteral("#222D61") },
        // The struck-through fare before a discount: grey, yet readable on white.
        { QStringLiteral("discount Color"), QStringLiteral("#64748B") },
    };
    return assets;
}

QColor assetOrWhite(const QString& name)
{
    // A key changed in the table but not in its accessor therefore turns that colour white;
    // spaces, case and spelling all count.
    return AppColors::asset(name).value_or(QColor(Qt::white));
}

} // namespace

QColor AppColors::main()
{
    static const QColor c = fromHex(QStringLiteral("#3DA0D8"));
    return c;
}

QColor AppColors::navy()
{
    static const QColor c = fromHex(QStringLiteral("#222D61"));
    return c;
}

QColor AppColors::slate()
{
    static const QColor c = fromHex(QStringLiteral("#94A3B8"));
    return c;
}

QColor AppColors::secondaryText()
{
    static const QColor c = fromHex(QStringLiteral("#5A6A80"));
    return c;
}

QColor AppColors::background()
{
    static const QColor c = assetOrWhite(QStringLiteral("background Color"));
    return c;
}

QColor AppColors::amber()
{
    static const QColor c = fromHex(QStringLiteral("#F9B300"));
    return c;
}

QColor AppColors::lightGray()
{
    static const QColor c = fromHex(QStringLiteral("#CECECE"));
    return c;
}

QColor AppColors::green()
{
    static const QColor c = fromHex(QStringLiteral("#2DAE72"));
    return c;
}

QColor AppColors::white()
{
    return QColor(Qt::white);
}

QColor AppColors::positive()
{
    static const QColor c = assetOrWhite(QStringLiteral("postiveColor"));
    return c;
}

QColor AppColors::negative()
{
    static const QColor c = assetOrWhite(QStringLiteral("negativeColor"));
    return c;
}

QColor AppColors::header()
{
    static const QColor c = assetOrWhite(QStringLiteral("Header Color"));
    return c;
}

QColor AppColors::header2()
{
    static const QColor c = assetOrWhite(QStringLiteral("Header Color2"));
    return c;
}

QColor AppColors::incomingBubble()
{
    return main();
}

QColor AppColors::outgoingBubble()
{
    return white();
}

QColor AppColors::voiceTrack()
{
    return lightGray();
}

QColor AppColors::fromHex(const QString& hex)
{
    qsizetype begin = 0;
    qsizetype end = hex.size();
    while (begin < end && !hex.at(begin).isLetterOrNumber())
        ++begin;
    while (end > begin && !hex.at(end - 1).isLetterOrNumber())
        --end;
    // A view into hex without a copy, so valid only while hex lives.
    const QStringView digits = QStringView(hex).mid(begin, end - begin);

    // Reads like a scanner: stops at the first non-hex character, keeps 32 bits.
    quint32 value = 0;
    for (QChar c : digits) {
        int d = -1;
        if (c >= u'0' && c <= u'9')
            d = c.unicode() - u'0';
        else if (c >= u'a' && c <= u'f')
            d = c.unicode() - u'a' + 10;
        else if (c >= u'A' && c <= u'F')
            d = c.unicode() - u'A' + 10;
        if (d < 0)
            break;
        // Each digit shifts the earlier ones up by four bits; beyond eight digits the top ones
        // fall out.
        value = (value << 4) | static_cast<quint32>(d);
    }

    int a = 255, r = 0, g = 0, b = 0;
    // The trimmed length decides, not how many digits were read: "12G456" counts as six characters
    // but yields 0x12, so red 0, green 0, blue 18.
    switch (digits.size()) {
    case 8:
        // "80FF0000" gives alpha 128 and red 255.
        a = (value >> 24) & 0xFF;
        r = (value >> 16) & 0xFF;
        g = (value >> 8) & 0xFF;
        b = value & 0xFF;
        break;
    case 6:
        // "3DA0D8" gives 61, 160, 216.
        r = (value >> 16) & 0xFF;
        g = (value >> 8) & 0xFF;
        b = value & 0xFF;
        break;
    case 3:
        // Times 17 repeats the digit, so F becomes 0xFF: "F80" gives 255, 136, 0.
        r = ((value >> 8) & 0xF) * 17;
        g = ((value >> 4) & 0xF) * 17;
        b = (value & 0xF) * 17;
        break;
    default:
        break;
    }
    return QColor(r, g, b, a);
}

std::optional<QColor> AppColors::asset(const QString& name)
{
    const auto it = colourAssets().constFind(name);
    if (it == colourAssets().constEnd())
        return std::nullopt;
    return fromHex(it.value());
}
