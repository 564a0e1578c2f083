#include "ui/NumberText.h"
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
    EXPECT_EQ(formatPrice(19.99), QStringLiteral("19.99 ") + QString::fromUtf8("ر.س"));
    EXPECT_EQ(maxTripOfferText(50), QString::fromUtf8("أعلى عرض لهذه الرحلة هو 50.00 ر.س"));
}

TEST_F(NumberTextTest, MeasuresFormatWithTheirLocalizedUnit)
{
    EXPECT_EQ(format(MeasureType::noMeasure, QStringLiteral("7")), QStringLiteral("7 "));
    EXPECT_EQ(format(MeasureType::seats, QStringLiteral("3")), QStringLiteral("3 Seats"));
    EXPECT_EQ(format(MeasureType::distance, QStringLiteral("12.5")), QStringLiteral("12.5 km"));
    EXPECT_EQ(measureTypeFromRaw(QStringLiteral("passengers")), MeasureType::passengers);
    EXPECT_EQ(measureTypeFromRaw(QString()), MeasureType::noMeasure);
    EXPECT_EQ(measureTypeFromRaw(QStringLiteral("sar")), std::nullopt);
}

TEST_F(NumberTextTest, MinutesWordsAndDecimals)
{
    const struct {
        int minutes;
        const char* word;
    } words[] = { { 0, "Minute" }, { 1, "Minute" }, { 2, "Minute" }, { 3, "Minutes" },
        { 10, "Minutes" }, { 11, "Minute" }, { -5, "Minute" } };
    for (const auto& w : words)
        EXPECT_EQ(NumberText::minutesWord(w.minutes), QString::fromLatin1(w.word)) << w.minutes;

    EXPECT_EQ(NumberText::minutesText(59.9), QStringLiteral("00 Minute"));
    EXPECT_EQ(NumberText::minutesText(600), QStringLiteral("10 Minutes"));
    EXPECT_EQ(NumberText::minutesText(300), QStringLiteral("05 Minutes"));
    EXPECT_EQ(NumberText::minutesText(std::numeric_limits<double>::quiet_NaN()), QString());

    EXPECT_EQ(NumberText::localizedDecimalString(12.345), QStringLiteral("12.3"));
    EXPECT_EQ(NumberText::localizedDecimalString(12), QStringLiteral("12"));
    EXPECT_EQ(NumberText::localizedDecimalString(1234.5), QStringLiteral("1,234.5"));
    EXPECT_EQ(
        NumberText::localizedDecimalString(std::numeric_limits<double>::infinity()), QString());
    use(QStringLiteral("ar"));
    EXPECT_EQ(NumberText::localizedDecimalString(12.345), QString::fromUtf8("١٢٫٣"));
    EXPECT_EQ(NumberText::minutesText(300), QString::fromUtf8("05 دقائق"));
}

TEST_F(NumberTextTest, BlankFieldsHtmlAndHighlights)
{
    QLineEdit field;
    field.setText(QStringLiteral("  \n"));
    EXPECT_TRUE(TextExtensions::isBlank(&field));
    field.setText(QStringLiteral(" a "));
    EXPECT_FALSE(TextExtensions::isBlank(&field));
    EXPECT_FALSE(TextExtensions::isBlank(nullptr));

    const std::optional<QTextDocumentFragment> html = TextExtensions::htmlAttributedString(
        QString::fromUtf8("<p>Terms <b>الشروط</b></p><script>alert(1)</script>"));
    ASSERT_TRUE(html);
    EXPECT_EQ(html->toPlainText(), QString::fromUtf8("Terms الشروط"));

    TextAttributes bold;
    bold.foregroundColor = QColor(Qt::red);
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
