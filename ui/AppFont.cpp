/*
 * Turns the app's font families and weights into Qt fonts backed by Noto faces. font() builds one
 * directly; named() first splits a name such as "Cairo-Bold" into family and weight, then goes
 * through font() too. lineSpacing() measures a finished font over all its families, since Latin
 * and Arabic text may come from different ones.
 */
#include "ui/AppFont.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>

namespace {

// Family mapping: every app family keeps Noto Sans for Latin text and takes an
// Arabic Noto family close to its look (Somar and Cairo are plain sans faces,
// Alexandria a geometric Kufi).
const QString notoSans = QStringLiteral("Noto Sans");
const QString notoSansArabic = QStringLiteral("Noto Sans Arabic");
const QString notoKufiArabic = QStringLiteral("Noto Kufi Arabic");

QFont::Weight qtWeight(AppFont::Weight weight)
{
    switch (weight) {
    case AppFont::Weight::bold:
        return QFont::Bold;
    case AppFont::Weight::black:
        return QFont::Black;
    case AppFont::Weight::semiBold:
        return QFont::DemiBold;
    case AppFont::Weight::medium:
        return QFont::Medium;
    case AppFont::Weight::regular:
        return QFont::Normal;
    case AppFont::Weight::light:
        return QFont::Light;
    }
    // Reached only by a value outside the enumerators.
    return QFont::Normal;
}

// named() tries the weights listed here, so one left out could not be found by name.
constexpr AppFont::Weight allWeights[]
    = { AppFont::Weight::bold, AppFont::Weight::black, AppFont::Weight::semiBold,
          AppFont::Weight::medium, AppFont::Weight::regular, AppFont::Weight::light };

} // namespace

QString AppFont::caseName(Weight weight)
{
    switch (weight) {
    case Weight::bold:
        return QStringLiteral("bold");
    case Weight::black:
        return QStringLiteral("black");
    case Weight::semiBold:
        return QStringLiteral("semiBold");
    case Weight::medium:
        return QStringLiteral("medium");
    case Weight::regular:
        return QStringLiteral("regular");
    case Weight::light:
        return QStringLiteral("light");
    }
    return {};
}

QString AppFont::textValue(Weight weight)
{
    switch (weight) {
    case Weight::bold:
        return QStringLiteral("Bold");
    case Weight::black:
        return QStringLiteral("Black");
    case Weight::semiBold:
        return QStringLiteral("SemiBold");
    case Weight::medium:
        return QStringLiteral("Medium");
    case Weight::regular:
        return QStringLiteral("Regular");
    case Weight::light:
        return QStringLiteral("Light");
    }
    return {};
}

QStringList AppFont::families(Family family)
{
    switch (family) {
    case Family::somar:
    case Family::cairo:
        // Qt tries the families in order and takes a glyph from the second when the first lacks
        // it.
        return { notoSans, notoSansArabic };
    case Family::alexandria:
        return { notoSans, notoKufiArabic };
    }
    return { notoSans };
}

QFont AppFont::font(Weight weight, qreal size, Family family)
{
    QFont f;
    f.setFamilies(families(family));
    f.setWeight(qtWeight(weight));
    // Qt refuses a pixel size of 0 or less, hence the floor of 1; 28.6 rounds to 29.
    f.setPixelSize(qMax(1, qRound(size)));
    return f;
}

std::optional<QFont> AppFont::named(const QString& name, qreal size)
{
    const qsizetype dash = name.indexOf(u'-');
    // Neither a name without a dash (-1) nor one starting with it (0) has a family part.
    if (dash <= 0)
        return std::nullopt;
    const QString prefix = name.left(dash);
    // Split at the first dash: "Cairo-Semi-Bold" leaves "Semi-Bold", which matches no weight.
    const QString weightName = name.mid(dash + 1);

    std::optional<Family> family;
    if (prefix == u"Somar")
        family = Family::somar;
    else if (prefix == u"Alexandria")
        family = Family::alexandria;
    else if (prefix == u"Cairo")
        family = Family::cairo;
    if (!family)
        return std::nullopt;

    for (Weight w : allWeights) {
        // Both spellings match, "semiBold" and "SemiBold", but case counts otherwise.
        if (weightName == caseName(w) || weightName == textValue(w)) {
            // Only the first family is checked; a missing Arabic face does not fail the call.
            if (!QFontDatabase::hasFamily(families(*family).constFirst()))
                return std::nullopt;
            return font(w, size, *family);
        }
    }
    return std::nullopt;
}

int AppFont::lineSpacing(const QFont& font)
{
    int tallest = QFontMetrics(font).lineSpacing();
    for (const QString& family : font.families()) {
        // A copy with one family keeps the size and weight, so faces with spacings of 27 and 34
        // pixels give 34.
        QFont face(font);
        face.setFamilies({ family });
        tallest = qMax(tallest, QFontMetrics(face).lineSpacing());
    }
    return tallest;
}
