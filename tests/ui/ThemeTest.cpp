/*
 * Checks colour parsing, named colours and font lookup, which all turn text into a Qt value. Bad
 * hex text still gives opaque black, while an unknown asset or font name gives an empty optional.
 */
#include "ui/AppColors.h"
#include "ui/AppFont.h"

#include <QFontInfo>
#include <gtest/gtest.h>

TEST(AppColorsTest, HexTextsFollowTheLengthRule)
{
    // Eight digits put alpha first: 803DA0D8 gives alpha 0x80 and colour 3DA0D8. Three digits are
    // doubled: FA0 becomes FF, AA, 00, or 255, 170, 0. For 3DXXD8 the value read is just 0x3D,
    // which lands in the lowest byte, blue.
    const struct {
        const char* hex;
        int r, g, b, a;
    } cases[] = {
        { "3DA0D8", 0x3D, 0xA0, 0xD8, 255 },
        { "#3DA0D8", 0x3D, 0xA0, 0xD8, 255 },
        { "  #3da0d8;", 0x3D, 0xA0, 0xD8, 255 },
        { "FF3DA0D8", 0x3D, 0xA0, 0xD8, 255 },
        { "803DA0D8", 0x3D, 0xA0, 0xD8, 0x80 },
        { "FA0", 255, 170, 0, 255 },
        { "#12345", 0, 0, 0, 255 }, // five digits: opaque black
        { "", 0, 0, 0, 255 },
        // Reading stops at the first non-hex character; the length still counts all six.
        { "3DXXD8", 0, 0, 0x3D, 255 },
    };
    for (const auto& c : cases) {
        const QColor color = AppColors::fromHex(QString::fromUtf8(c.hex));
        EXPECT_EQ(color.red(), c.r) << c.hex;
        EXPECT_EQ(color.green(), c.g) << c.hex;
        EXPECT_EQ(color.blue(), c.b) << c.hex;
        EXPECT_EQ(color.alpha(), c.a) << c.hex;
    }
}

TEST(AppColorsTest, BrandColoursAndAssets)
{
    EXPECT_EQ(AppColors::main(), QColor(0x3D, 0xA0, 0xD8));
    EXPECT_EQ(AppColors::navy(), QColor(0x22, 0x2D, 0x61));
    EXPECT_EQ(AppColors::incomingBubble(), AppColors::main());
    EXPECT_EQ(AppColors::voiceTrack(), AppColors::lightGray());
    EXPECT_TRUE(AppColors::asset(QStringLiteral("postiveColor")).has_value());
    // Asset names must match exactly, so this spelling finds nothing.
    EXPECT_FALSE(AppColors::asset(QStringLiteral("positiveColor")).has_value());
    EXPECT_NE(AppColors::positive(), AppColors::white());
}

TEST(AppFontTest, NamesResolveByCaseNameOrTextValueOntoNoto)
{
    const std::optional<QFont> semi = AppFont::named(QStringLiteral("Somar-semiBold"), 18);
    ASSERT_TRUE(semi);
    EXPECT_EQ(semi->weight(), QFont::DemiBold);
    EXPECT_EQ(semi->pixelSize(), 18);
    // Index 1 is the fallback family after the requested one. value() returns an empty string if
    // the list is shorter, so a missing fallback fails here without a crash.
    EXPECT_EQ(semi->families().value(1), QStringLiteral("Noto Sans Arabic"));

    const std::optional<QFont> cairo = AppFont::named(QStringLiteral("Cairo-Regular"), 15);
    ASSERT_TRUE(cairo);
    EXPECT_EQ(cairo->weight(), QFont::Normal);
    // QFontInfo reports the font really matched, so Noto Sans must be available where the test
    // runs.
    EXPECT_EQ(QFontInfo(*cairo).family(), QStringLiteral("Noto Sans"));

    EXPECT_TRUE(AppFont::named(QStringLiteral("Alexandria-bold"), 12));
    // An unknown family, an unknown weight and a missing weight each give no font.
    EXPECT_FALSE(AppFont::named(QStringLiteral("Helvetica-bold"), 12));
    EXPECT_FALSE(AppFont::named(QStringLiteral("Somar-heavy"), 12));
    EXPECT_FALSE(AppFont::named(QStringLiteral("Somar"), 12));
}
