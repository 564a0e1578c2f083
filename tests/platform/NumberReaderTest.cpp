/*
 * Runs one table of texts through both the decimal and the integer reading of NumberReader, so
 * that each row states where the two agree and where they differ, and then checks asciiText() on a
 * mixed string.
 */
#include "platform/NumberReader.h"

#include <gtest/gtest.h>

TEST(NumberReaderTest, ReadsBothDigitSystems)
{
    const struct {
        const char* text;
        std::optional<double> decimal;
        // An empty optional means the text is refused. "5." reads as the decimal 5 but is no
        // integer, and twenty nines exceed qint64 yet round to 1e20 as a double.
        std::optional<qint64> integer;
    } cases[] = {
        { "150", 150, 150 },
        { "١٥٠", 150, 150 },
        { "١5٠", 150, 150 },
        { "١٢.٥", 12.5, std::nullopt },
        { ".5", 0.5, std::nullopt },
        { "5.", 5, std::nullopt },
        { "", std::nullopt, std::nullopt },
        { ".", std::nullopt, std::nullopt },
        { "1,5", std::nullopt, std::nullopt },
        { "١٫٥", std::nullopt, std::nullopt }, // the Arabic separator is each field's to judge
        { " 15", std::nullopt, std::nullopt },
        { "-5", std::nullopt, std::nullopt },
        { "1e3", std::nullopt, std::nullopt },
        { "۵", std::nullopt, std::nullopt }, // Persian digits stay as typed
        { "99999999999999999999", 1e20, std::nullopt },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(NumberReader::decimal(QString::fromUtf8(c.text)), c.decimal);
        EXPECT_EQ(NumberReader::integer(QString::fromUtf8(c.text)), c.integer);
    }
    EXPECT_EQ(NumberReader::asciiText(QString::fromUtf8("SA٠٣ ١٢")), QStringLiteral("SA03 12"));
}
