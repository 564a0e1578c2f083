/*
 * Pins the exact text of request addresses and JSON bodies built from a Parameters map. The tables
 * set inputs beside the expected bytes, so a change of order, escaping or number format fails a
 * test. Addresses come from makeURL, and the number formats are checked on decimalText and
 * plainText directly. Bodies come from jsonBody and are compared with those of qtJsonBody.
 * mergeParameters, which edits such a map, is checked on its own.
 */
#include "net/Parameters.h"
#include "net/UrlConstantForGenericNetwork.h"

#include <QDate>
#include <QSize>
#include <gtest/gtest.h>
#include <limits>

TEST(QueryEncoding, SortedEscapedPairs)
{
    // Keys and values are escaped as UTF-8, so each Arabic letter below becomes two escaped bytes.
    // A blank is written as %20 and a plus as %2B, so neither can be taken for the other when the
    // query is read.
    const struct {
        const char* path;
        Parameters parameters;
        const char* url;
    } cases[] = {
        // Capital letters sort before small ones.
        { "trip", { { "lat", 24.5 }, { "TripId", qint64(7) } },
            "http://h/api/trip?TripId=7&lat=24.5" },
        { "x", { { "id", 1 }, { "Id", 2 } }, "http://h/api/x?Id=2&id=1" },
        // A path that already holds "?" joins even the first pair with "&".
        { "x?a=1", { { "b", 2 } }, "http://h/api/x?a=1&b=2" },
        // Separators inside a value never start a pair of their own.
        { "x", { { "v", "a&b=c+d?e#f g" } }, "http://h/api/x?v=a%26b%3Dc%2Bd%3Fe%23f%20g" },
        { "x", { { "k y", "-._~!$'()*,;:@/" } }, "http://h/api/x?k%20y=-._~!$'()*,;:@/" },
        { "x", { { "v", "%\"<>[]\\^`{|}" } },
            "http://h/api/x?v=%25%22%3C%3E%5B%5D%5C%5E%60%7B%7C%7D" },
        { "x", { { "name", QStringLiteral("أحمد") } },
            "http://h/api/x?name=%D8%A3%D8%AD%D9%85%D8%AF" },
        { "x", { { "t", true }, { "u", false } }, "http://h/api/x?t=true&u=false" },
        { "x", { { "n", qint64(-42) }, { "m", 0 } }, "http://h/api/x?m=0&n=-42" },
        { "x", { { "e", "" } }, "http://h/api/x?e=" },
        // Keys beyond the BMP sort after U+FFxx by scalar value, unlike UTF-16 order.
        { "x", { { QStringLiteral("\U0001F600"), 1 }, { QStringLiteral("\uFF21"), 2 } },
            "http://h/api/x?%EF%BC%A1=2&%F0%9F%98%80=1" },
        { "x", {}, "http://h/api/x" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UrlConstantForGenericNetwork::makeURL(
                      QStringLiteral("http://h/api"), c.parameters, QString::fromLatin1(c.path)),
            QByteArray(c.url));
    }
}

TEST(QueryEncoding, DecimalsInShortestRoundTripForm)
{
    // A whole number keeps its .0 and negative zero keeps its sign. In these rows 0.0001 is still
    // written out while 1e-05 is not, and 123456789012345.0 is written out while 1e+16 is not.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        { 24.0, "24.0" },
        { 150.0, "150.0" },
        { 150.5, "150.5" },
        { 0.1, "0.1" },
        { 46.7, "46.7" },
        { 24.713552, "24.713552" },
        { 1.0 / 3.0, "0.3333333333333333" },
        { -0.0, "-0.0" },
        { 0.0, "0.0" },
        { -12.25, "-12.25" },
        { 0.0001, "0.0001" },
        { 1e-05, "1e-05" },
        { 1e16, "1e+16" },
        { 123456789012345.0, "123456789012345.0" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UrlConstantForGenericNetwork::decimalText(c.value), QString::fromLatin1(c.text));
        // Reading the text back and writing it again must give the same text, so a value does not
        // drift when it passes through its written form.
        EXPECT_EQ(UrlConstantForGenericNetwork::decimalText(
                      UrlConstantForGenericNetwork::decimalText(c.value).toDouble()),
            QString::fromLatin1(c.text));
    }
    // A float parameter is a decimal too; an integer never gets a point.
    EXPECT_EQ(UrlConstantForGenericNetwork::plainText(QVariant(2.5f)), QStringLiteral("2.5"));
    // The missing point keeps whole ids readable as integers: 24 as a qint64 is "24", while the
    // double 24.0 above is "24.0".
    EXPECT_EQ(UrlConstantForGenericNetwork::plainText(QVariant(qint64(24))), QStringLiteral("24"));
}

TEST(QueryEncoding, JsonBodiesAndUnwritableValues)
{
    // An empty map is still a body, namely {}, and not an empty optional.
    EXPECT_EQ(*ParameterCoding::jsonBody({}), QByteArray("{}"));
    EXPECT_EQ(*ParameterCoding::jsonBody({ { "b", true }, { "a", QVariantList { 1, "x" } },
                  { "c", QVariantMap { { "d", 1.5 } } } }),
        QByteArray(R"({"a":[1,"x"],"b":true,"c":{"d":1.5}})"));
    // JSON has no form for NaN, and dates and sizes are refused as well. One such value, even
    // inside a list, leaves no body at all instead of being dropped or replaced.
    EXPECT_FALSE(ParameterCoding::jsonBody({ { "n", std::numeric_limits<double>::quiet_NaN() } }));
    EXPECT_FALSE(ParameterCoding::jsonBody({ { "d", QVariant(QDate(2024, 1, 1)) } }));
    EXPECT_FALSE(ParameterCoding::jsonBody({ { "l", QVariantList { QVariant(QSize(1, 1)) } } }));
}

TEST(QueryEncoding, PlainBodiesAreWrittenAsQtWritesThem)
{
    // Bodies of plain values are written without QJsonDocument: byte for byte its text.
    const QList<Parameters> bodies {
        { { "Message", QString::fromUtf8("مرحبا، أحتاج مساعدة") }, { "TypeId", 2 } },
        { { "quote\"back\\slash/", "tab\tnew\nline\rret\bbs\fff\x01\x1f\x7f" },
            { "é key", QString::fromUtf8("ünïcode ✓") } },
        { { "big", qint64(9007199254740993) }, { "neg", -42 }, { "u", quint64(7) },
            { "short", QVariant::fromValue<short>(-3) }, { "uint", 4000000000u } },
        { { "d", 24.713552 }, { "tiny", 1e-7 }, { "huge", 1e21 }, { "whole", 5.0 },
            { "negzero", -0.0 }, { "third", 1.0 / 3 }, { "f", QVariant(0.1f) },
            { "max", std::numeric_limits<double>::max() } },
        { { "t", true }, { "f", false }, { "none", QVariant() },
            { "null", QVariant::fromValue(nullptr) }, { "empty", QString() } },
        { { "", "" }, { "Z", 1 }, { "a", 2 }, { "_", 3 }, { QString::fromUtf8("ÿ"), 4 } },
        // Surrogates, lists and dictionaries take the Qt way within the same call.
        { { "emoji", QString::fromUtf8("👍") }, { "lone", QString(QChar(0xD800)) } },
        { { "a", 1 }, { "list", QVariantList { 1, "x" } } },
    };
    for (const Parameters& body : bodies) {
        const std::optional<QByteArray> ours = ParameterCoding::jsonBody(body);
        const std::optional<QByteArray> qt = ParameterCoding::qtJsonBody(body);
        // Qt's version must exist before the two are compared, since two empty optionals would be
        // equal and the row would pass without checking a single byte.
        ASSERT_TRUE(qt) << body.keys().join(u',').toStdString();
        EXPECT_EQ(ours, qt) << qt->toStdString();
    }
    // The plain pair beside it does not help: an infinite number refuses the whole body.
    EXPECT_FALSE(ParameterCoding::jsonBody({ { "a", "x" }, { "inf", qInf() } }));
    // 2^63 is one above the largest qint64, so it is refused, while the small quint64 in the table
    // above is written.
    EXPECT_FALSE(ParameterCoding::jsonBody({ { "big", QVariant::fromValue(quint64(1) << 63) } }));
}

TEST(QueryEncoding, MergeParameters)
{
    const Parameters base { { "Id", 1 }, { "Name", "a" } };
    // With no changes given, base comes back as it is.
    EXPECT_EQ(mergeParameters(std::nullopt, base), base);
    // An entry without a value removes its key, and one with a value sets it. So Id goes, Name
    // turns from "a" to "b", New is added, and removing Missing, which base does not hold, changes
    // nothing.
    const ParameterChanges extra { { "Id", std::nullopt }, { "Name", QVariant("b") },
        { "New", QVariant(3) }, { "Missing", std::nullopt } };
    const Parameters merged = mergeParameters(extra, base);
    EXPECT_EQ(merged, (Parameters { { "Name", "b" }, { "New", 3 } }));
}
