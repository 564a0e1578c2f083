/*
 * Pins down the exact text of prices, measures, minutes, decimals and counts in English and
 * Arabic, along with the blank-field and highlighting helpers. The fixture starts in English, and
 * use() switches the stored language and the layout direction together, so one test can check
 * both. Most tests walk a table of inputs and expected strings, which makes spaces, separators and
 * digit shapes part of what is checked.
 */
#include "app/core/NumberText.h"
#include "platform/uikit/ViewTag.h"
#include "tests/support/TestDefaults.h"
#include "tests/support/TestEnvironment.h"
#include "ui/Localization.h"
#include "ui/MeasureType.h"
#include "ui/PriceFormat.h"
#include "ui/TextExtensions.h"

#include <QApplication>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

struct NumberTextTest : ::testing::Test {
    TestDefaults defaults;
    void SetUp() override { use(QStringLiteral("en")); }
    // Undoes the application-wide direction that an Arabic test sets through use().
    void TearDown() override { QGuiApplication::setLayoutDirection(Qt::LeftToRight); }
    void use(const QString& language)
    {
        defaults->set(L102Language::defaultsKey, QJsonArray { language });
        QGuiApplication::setLayoutDirection(language == u"ar" ? Qt::RightToLeft : Qt::LeftToRight);
    }
};

} // namespace

TEST_F(NumberTextTest, PricesFloorInWholeCents)
{
    // Rounding goes down, not toward zero: 10.999 gives 10.99, while -1.234 gives -1.24 and -0.001
    // gives -0.01. A bare floor is not enough, since 0.29 * 100 is 28.999999999999996 in a double
    // and would come out as 0.28.
    const struct {
        double amount;
        const char* text;
    } cases[] = {
        { 10, "10.00" },
        { 10.999, "10.99" },
        { 12.349, "12.34" },
        { 0.005, "0.00" },
        { -1.234, "-1.24" },
        // Amounts held a hair below their value in binary are not shown a cent low.
        { 19.99, "19.99" },
        { 1.15, "1.15" },
        { 8.2, "8.20" },
        { 0.29, "0.29" },
        { 0.1 + 0.2, "0.30" },
        { 1234567.89, "1234567.89" },
        { -0.001, "-0.01" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatPrice(c.amount), QString::fromLatin1(c.text) + QStringLiteral(" SAR"))
            << c.amount;

    use(QStringLiteral("ar"));
    EXPECT_EQ(formatPrice(19.99), QString::fromUtf8("١٩٫٩٩ ر.س"));
    // In the sentence the amount keeps its unit on its line.
    EXPECT_EQ(maxTripOfferText(50), QString::fromUtf8("أعلى عرض لهذه الرحلة هو ٥٠٫٠٠\u00a0ر.س"));
}

TEST_F(NumberTextTest, MeasuresFormatWithTheirLocalizedUnit)
{
    // With no measure the unit is empty but the separating space stays.
    EXPECT_EQ(format(MeasureType::noMeasure, QStringLiteral("7")), QStringLiteral("7 "));
    // Counts of seats and passengers take the words of their count.
    EXPECT_EQ(format(MeasureType::seats, QStringLiteral("3")), QStringLiteral("3 seats"));
    // The space after the digit must not stop the text from being read as a count of one.
    EXPECT_EQ(format(MeasureType::seats, QStringLiteral("1 ")), QStringLiteral("1 seat"));
    EXPECT_EQ(format(MeasureType::passengers, QStringLiteral("2")), QStringLiteral("2 passengers"));
    // Text that is not a number cannot pick a singular or plural, so it gets the plain unit name.
    EXPECT_EQ(format(MeasureType::seats, QStringLiteral("full")), QStringLiteral("full Seats"));
    EXPECT_EQ(format(MeasureType::distance, QStringLiteral("12.5")), QStringLiteral("12.5 km"));
    EXPECT_EQ(measureTypeFromRaw(QStringLiteral("passengers")), MeasureType::passengers);
    // A missing raw value means no measure, whereas an unknown one gives an empty optional, so a
    // caller can tell the two apart.
    EXPECT_EQ(measureTypeFromRaw(QString()), MeasureType::noMeasure);
    EXPECT_EQ(measureTypeFromRaw(QStringLiteral("sar")), std::nullopt);
}

TEST_F(NumberTextTest, MinutesWordsAndDecimals)
{
    // The plural word covers 3 to 10 alone; 2, 11 and negative values take the singular word,
    // unlike the English forms in minutesText.
    const struct {
        int minutes;
        const char* word;
    } words[] = { { 0, "Minute" }, { 1, "Minute" }, { 2, "Minute" }, { 3, "Minutes" },
        { 10, "Minutes" }, { 11, "Minute" }, { -5, "Minute" } };
    for (const auto& w : words)
        EXPECT_EQ(NumberText::minutesWord(w.minutes), QString::fromLatin1(w.word)) << w.minutes;

    // The input is in seconds and part minutes are dropped: 59.9 is still 0 minutes, 300 is 5.
    EXPECT_EQ(NumberText::minutesText(59.9), QStringLiteral("0 minutes"));
    EXPECT_EQ(NumberText::minutesText(600), QStringLiteral("10 minutes"));
    EXPECT_EQ(NumberText::minutesText(60), QStringLiteral("1 minute"));
    EXPECT_EQ(NumberText::minutesText(300), QStringLiteral("5 minutes"));
    // NaN has no minute count, so the result is an empty text instead of a converted garbage
    // number.
    EXPECT_EQ(NumberText::minutesText(std::numeric_limits<double>::quiet_NaN()), QString());

    // At most one decimal is written, none for a whole number, and thousands are grouped.
    EXPECT_EQ(NumberText::localizedDecimalString(12.345), QStringLiteral("12.3"));
    EXPECT_EQ(NumberText::localizedDecimalString(12), QStringLiteral("12"));
    EXPECT_EQ(NumberText::localizedDecimalString(1234.5), QStringLiteral("1,234.5"));
    EXPECT_EQ(
        NumberText::localizedDecimalString(std::numeric_limits<double>::infinity()), QString());
    use(QStringLiteral("ar"));
    EXPECT_EQ(NumberText::localizedDecimalString(12.345), QString::fromUtf8("١٢٫٣"));
    EXPECT_EQ(NumberText::minutesText(300), QString::fromUtf8("٥ دقائق"));
    EXPECT_EQ(NumberText::minutesText(120), QString::fromUtf8("دقيقتان"));
}

TEST_F(NumberTextTest, BlankFieldsHtmlAndHighlights)
{
    QLineEdit field;
    field.setText(QStringLiteral("  \n"));
    EXPECT_TRUE(TextExtensions::isBlank(&field));
    field.setText(QStringLiteral(" a "));
    EXPECT_FALSE(TextExtensions::isBlank(&field));
    // A null field does not count as blank, so a caller that needs the field must test the pointer
    // itself.
    EXPECT_FALSE(TextExtensions::isBlank(nullptr));

    // Script content must not turn up in the plain text, and the two languages in one paragraph
    // must come through intact.
    const std::optional<QTextDocumentFragment> html = TextExtensions::htmlAttributedString(
        QString::fromUtf8("<p>Terms <b>الشروط</b></p><script>alert(1)</script>"));
    ASSERT_TRUE(html);
    EXPECT_EQ(html->toPlainText(), QString::fromUtf8("Terms الشروط"));

    TextAttributes bold;
    bold.foregroundColor = QColor(Qt::red);
    // The pieces are matched against the raw text and escaped afterwards. "5" takes its first
    // occurrence, at the very start, and "5 min" takes the one at the end, so the two do not
    // overlap; "absent" is skipped. The colour is written with alpha first: ff, then ff0000 for
    // red.
    const QString marked = TextExtensions::highlightedHtml(QStringLiteral("5 km <away> in 5 min"),
        { QStringLiteral("5 min"), QStringLiteral("5"), QStringLiteral("absent") }, bold);
    // The first occurrence of each piece, the rest escaped.
    EXPECT_EQ(marked,
        QStringLiteral("<span style=\"color:#ffff0000;\">5</span> km &lt;away&gt; in "
                       "<span style=\"color:#ffff0000;\">5 min</span>"));

    QLabel label;
    TextExtensions::highlight(&label, QStringLiteral("Log in"), QStringLiteral("in"), bold);
    EXPECT_TRUE(label.text().isEmpty()); // set on the main queue, after this call
    ASSERT_TRUE(waitFor([&] { return !label.text().isEmpty(); }));
    EXPECT_EQ(label.textFormat(), Qt::RichText);
    EXPECT_TRUE(label.text().contains(QStringLiteral(">in</span>")));
}

// Every count text takes the form its count needs: English singular and plural, Arabic
// its six forms (none, one, two, three to ten, eleven to ninety-nine, a hundred and up),
// with the count in the screen's digits.
TEST_F(NumberTextTest, CountTextsTakeTheFormOfTheirCount)
{
    // One count for each Arabic form, in the same order as the six texts of every case below; the
    // index ties the three arrays together.
    const qint64 counts[] = { 0, 1, 2, 3, 11, 100 };
    const struct {
        const char* key;
        const char* en[6];
        const char* ar[6];
    } cases[] = {
        { "%d_trips", { "0 trips", "1 trip", "2 trips", "3 trips", "11 trips", "100 trips" },
            { "٠ رحلة", "رحلة واحدة", "رحلتان", "٣ رحلات", "١١ رحلة", "١٠٠ رحلة" } },
        { "%d_seats", { "0 seats", "1 seat", "2 seats", "3 seats", "11 seats", "100 seats" },
            { "٠ مقعد", "مقعد واحد", "مقعدان", "٣ مقاعد", "١١ مقعدًا", "١٠٠ مقعد" } },
        { "%d Year", { "0 years", "1 year", "2 years", "3 years", "11 years", "100 years" },
            { "٠ سنة", "سنة واحدة", "سنتان", "٣ سنوات", "١١ سنة", "١٠٠ سنة" } },
        { "%d_rates",
            { "0 ratings", "1 rating", "2 ratings", "3 ratings", "11 ratings", "100 ratings" },
            { "٠ تقييم", "تقييم واحد", "تقييمان", "٣ تقييمات", "١١ تقييمًا", "١٠٠ تقييم" } },
        { "queue_number_hint_%d",
            { "0 captains ahead of you", "1 captain ahead of you", "2 captains ahead of you",
                "3 captains ahead of you", "11 captains ahead of you",
                "100 captains ahead of you" },
            { "لا يوجد كباتن أمامك", "أمامك كابتن واحد", "أمامك كابتنان", "أمامك ٣ كباتن",
                "أمامك ١١ كابتنًا", "أمامك ١٠٠ كابتن" } },
        { "%d_minutes",
            { "0 minutes", "1 minute", "2 minutes", "3 minutes", "11 minutes", "100 minutes" },
            { "٠ دقيقة", "دقيقة واحدة", "دقيقتان", "٣ دقائق", "١١ دقيقة", "١٠٠ دقيقة" } },
    };
    for (const auto& c : cases) {
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(std::string(c.key) + " " + std::to_string(counts[i]));
            use(QStringLiteral("en"));
            EXPECT_EQ(Lplural(QString::fromUtf8(c.key), counts[i]), QString::fromUtf8(c.en[i]));
            use(QStringLiteral("ar"));
            EXPECT_EQ(Lplural(QString::fromUtf8(c.key), counts[i]), QString::fromUtf8(c.ar[i]));
        }
    }
    // Past the int range the last two digits choose, as for any hundred and up.
    use(QStringLiteral("ar"));
    // 10000000003 ends in 03 and so takes the three-to-ten form. Cut down to 32 bits it would be
    // 1410065411, which ends in 11 and would choose a different word.
    EXPECT_EQ(
        Lplural(QStringLiteral("%d_trips"), 10000000003LL), QString::fromUtf8("١٠٠٠٠٠٠٠٠٠٣ رحلات"));
    // A plain entry is used as it stands; a key without an entry shows as itself.
    EXPECT_EQ(Lplural(QStringLiteral("Cancel"), 3), L(QStringLiteral("Cancel")));
    // The placeholder stays unreplaced when there is no entry, which keeps the raw key
    // recognisable on screen.
    EXPECT_EQ(Lplural(QStringLiteral("no_such_key_%n"), 3), QStringLiteral("no_such_key_%n"));
}

TEST_F(NumberTextTest, ArabicScreensWriteOneDigitSystem)
{
    // A point or comma turns into its Arabic form between two digits, as in 1,234.5. The spaced
    // comma after 2024 and the final point of "5." stay, and so does AMPM, since AM and PM are
    // replaced as whole words. Colons, hyphens and the minus sign are kept.
    const struct {
        const char* text;
        const char* ar;
    } cases[] = {
        { "19.99 SAR", "١٩٫٩٩ SAR" },
        { "1,234.5", "١٬٢٣٤٫٥" },
        { "02:05", "٠٢:٠٥" },
        { "01-03-2024 , 06:45 PM", "٠١-٠٣-٢٠٢٤ , ٠٦:٤٥ م" },
        { "09:00 AM", "٠٩:٠٠ ص" },
        { "AMPM 5.", "AMPM ٥." }, // only whole day-period words, only separators between digits
        { "-5", "-٥" },
    };
    for (const auto& c : cases) {
        use(QStringLiteral("en"));
        // On an English screen the text must come back untouched.
        EXPECT_EQ(NumberText::localized(QString::fromUtf8(c.text)), QString::fromUtf8(c.text));
        use(QStringLiteral("ar"));
        EXPECT_EQ(NumberText::localized(QString::fromUtf8(c.text)), QString::fromUtf8(c.ar));
    }
    use(QStringLiteral("ar"));
    EXPECT_EQ(formatPrice(19.99), QString::fromUtf8("١٩٫٩٩ ") + L(QStringLiteral("SAR")));
    EXPECT_EQ(NumberText::integer(-42), QString::fromUtf8("-٤٢"));
    // Rounds to the nearest, 4.76 to 4.8, where formatPrice would go down.
    EXPECT_EQ(NumberText::decimal(4.76, 1), QString::fromUtf8("٤٫٨"));
    use(QStringLiteral("en"));
    EXPECT_EQ(NumberText::decimal(4.76, 1), QStringLiteral("4.8"));
}
