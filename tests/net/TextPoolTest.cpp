// Texts carved from shared blocks must read as QJsonDocument reads them, and change and outlive
// their pool exactly as texts of their own would.
#include "net/TextPool.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>
#include <gtest/gtest.h>
#include <optional>

namespace {
// A JSON string's bytes as a body holds them: after the opening quote, closed, and
// padded as the parser's copy of a body is.
QByteArray written(const QByteArray& json)
{
    return json + '"' + QByteArray(64, ' ');
}

std::optional<QString> fromJson(TextPool& pool, const QByteArray& json)
{
    const QByteArray bytes = written(json);
    QString out;
    if (!pool.fromJson(bytes.constData(), out))
        return std::nullopt;
    return out;
}
} // namespace

TEST(TextPool, GivesTheTextsQtGives)
{
    const struct {
        QByteArray json;
        std::optional<QString> text;
    } cases[] = {
        { "", QString::fromUtf8("", 0) },
        { "Riyadh", QStringLiteral("Riyadh") },
        { "exactly sixteen!", QStringLiteral("exactly sixteen!") },
        { "a longer English name of thirty-nine b",
            QStringLiteral("a longer English name of thirty-nine b") },
        { "\xd8\xa7\xd9\x84\xd8\xb1\xd9\x8a\xd8\xa7\xd8\xb6 city \xd8\xac\xd8\xaf\xd8\xa9",
            QString::fromUtf8(
                "\xd8\xa7\xd9\x84\xd8\xb1\xd9\x8a\xd8\xa7\xd8\xb6 city \xd8\xac\xd8\xaf\xd8\xa9") },
        { "\xef\xbb\xbf"
          "bom \xe2\x82\xac \xf0\x9f\x98\x80 \xef\xbf\xbf",
            QString::fromUtf8("\xef\xbb\xbf"
                              "bom \xe2\x82\xac \xf0\x9f\x98\x80 \xef\xbf\xbf") },
        // A text with escapes keeps every U+FEFF, a leading one too.
        { R"(\ufeff\ufeffx\ufeff)", QStringLiteral(u"\ufeff\ufeffx\ufeff") },
        { R"(\ufeff)", QStringLiteral(u"\ufeff") },
        { "\xef\xbb\xbf"
          R"(x\n)",
            QStringLiteral(u"\ufeffx\n") },
        { "\xef\xbb\xbf\xef\xbb\xbfx", QStringLiteral(u"\ufeffx") },
        { R"(a\"b\\c\/d\b\f\n\r\t)", QStringLiteral("a\"b\\c/d\b\f\n\r\t") },
        { R"(\u0041\u00e9\u0645\uFEFF\ud83d\ude00)",
            QString::fromUtf8("A\xc3\xa9\xd9\x85\xef\xbb\xbf\xf0\x9f\x98\x80") },
        { R"(\u0000)", QString(QChar(0)) },
        { R"(\q)", std::nullopt },
        { R"(\u12)", std::nullopt },
        { R"(\u12g4)", std::nullopt },
        { R"(\ud800)", std::nullopt },
        { R"(\ud800x)", std::nullopt },
        { R"(\ud800\u0041)", std::nullopt },
        { R"(\udc00)", std::nullopt },
        { QByteArray(5000, 'a'), QString(5000, u'a') },
        { QByteArray(5000, 'a') + R"(\n)", QString(5000, u'a') + u'\n' },
        { "\xef\xbb\xbf" + QByteArray(5000, 'a'), QString(5000, u'a') },
    };
    TextPool pool;
    for (const auto& c : cases) {
        const std::optional<QString> text = fromJson(pool, c.json);
        ASSERT_EQ(text.has_value(), c.text.has_value()) << c.json.left(40).constData();
        if (!text)
            continue;
        EXPECT_EQ(*text, *c.text) << c.json.left(40).constData();
        EXPECT_EQ(*text, QJsonDocument::fromJson("[\"" + c.json + "\"]").array().first().toString())
            << c.json.left(40).constData();
        EXPECT_EQ(text->isNull(), c.text->isNull()) << c.json.left(40).constData();
        EXPECT_EQ(text->utf16()[text->size()], u'\0') << c.json.left(40).constData();
    }
}

TEST(TextPool, TextsOutliveThePoolAndChangeAlone)
{
    QStringList texts;
    {
        TextPool pool;
        // More than a block's worth, so that texts share blocks and span several.
        for (int i = 0; i < 3000; ++i)
            texts << *fromJson(pool, "name " + QByteArray::number(i));
    }
    QString changed = texts[1];
    changed.append(QStringLiteral(" and more"));
    texts[2].replace(0, 4, QStringLiteral("NAME"));
    texts[3].clear();
    EXPECT_EQ(changed, QStringLiteral("name 1 and more"));
    EXPECT_EQ(texts[1], QStringLiteral("name 1"));
    EXPECT_EQ(texts[2], QStringLiteral("NAME 2"));
    EXPECT_TRUE(texts[3].isEmpty());
    EXPECT_EQ(texts[4], QStringLiteral("name 4"));
    // Dropping all but one text leaves it whole, and it still grows on its own.
    QString last = texts[2999];
    texts.clear();
    last.append(QStringLiteral("!"));
    EXPECT_EQ(last, QStringLiteral("name 2999!"));
}
