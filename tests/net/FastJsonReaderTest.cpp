// The fast parser's reader must read every value exactly as the QJsonDocument one
// does: the same value, or the same failure.
#include "net/FastJsonDocument.h"
#include "net/JsonReader.h"
#include "tests/support/JsonEdgeValues.h"

#include <QDebug>
#include <QJsonDocument>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {
// Decodes from a JsonNode, which can stand for a value of either parser, so the same code is run
// over both.
struct Node {
    static std::optional<Node> fromJson(const JsonNode& value)
    {
        JsonReader r = JsonReader::of(value);
        Node n;
        n.id = r.integer(QStringLiteral("id"));
        // The reader remembers a failed read, so one check after the fields is enough. A missing
        // id is no failure and gives a Node without an id.
        if (!r.ok())
            return std::nullopt;
        return n;
    }
    std::optional<int> id;
    bool operator==(const Node&) const = default;
};

// Decodes from a QJsonValue alone, so a value from the fast parser has to be converted to Qt
// before it gets here. This puts that path under the same comparison.
struct QtOnlyNode {
    static std::optional<QtOnlyNode> fromJson(const QJsonValue& value)
    {
        JsonReader r = JsonReader::of(value);
        QtOnlyNode n;
        n.name = r.string(QStringLiteral("name"));
        if (!r.ok())
            return std::nullopt;
        return n;
    }
    std::optional<QString> name;
    bool operator==(const QtOnlyNode&) const = default;
};

// show() prints values through QDebug, so both records need an operator. An absent id is printed
// as -1.
QDebug operator<<(QDebug d, const Node& n)
{
    return d << "Node" << (n.id ? *n.id : -1);
}
QDebug operator<<(QDebug d, const QtOnlyNode& n)
{
    return d << "QtOnlyNode" << n.name.value_or(QStringLiteral("-"));
}

// Turns a read value into text, so that results of different types fit in one list. The overloads
// for doubles below are chosen over this template.
template <typename V> QString show(const V& value)
{
    if (!value)
        return QStringLiteral("-");
    QString out;
    // The QDebug is a temporary: it is gone at the end of this statement, and its text is then in
    // out.
    QDebug(&out) << *value;
    return out;
}

// Doubles in full, sign and all: QDebug's six digits would hide a wrong last digit.
QString show(const std::optional<double>& value)
{
    if (!value)
        return QStringLiteral("-");
    // 17 significant digits are enough to tell any two different doubles apart. The sign is asked
    // for separately because -0.0 equals 0.0; negative numbers get the mark too, so -1 becomes "-1
    // (-)".
    return QString::number(*value, 'g', 17)
        + (std::signbit(*value) ? QStringLiteral(" (-)") : QString());
}
// An empty list gives an empty text, which differs from the "-" of an absent one.
QString show(const std::optional<QList<double>>& value)
{
    if (!value)
        return QStringLiteral("-");
    QStringList out;
    for (const double d : *value)
        out << show(std::optional<double>(d));
    return out.join(u',');
}

// Every way of reading key "k", each on a fresh reader, with whether it stayed ok.
QStringList readAll(const std::function<JsonReader()>& make)
{
    const QString k = QStringLiteral("k");
    QStringList out;
    auto read = [&](auto how) {
        // A new reader for each read, because a failure sticks to the reader and would mark the
        // later reads as failed too.
        JsonReader r = make();
        const QString value = show(how(r));
        // ok() is asked after the value has been read, since it is the read that can fail.
        out << value + (r.ok() ? QString() : QStringLiteral(" failed"));
    };
    read([&](JsonReader& r) { return r.integer(k); });
    read([&](JsonReader& r) { return r.integer64(k); });
    read([&](JsonReader& r) { return r.number(k); });
    read([&](JsonReader& r) { return r.string(k); });
    read([&](JsonReader& r) { return r.boolean(k); });
    read([&](JsonReader& r) { return r.stringList(k); });
    read([&](JsonReader& r) { return r.integerList(k); });
    read([&](JsonReader& r) { return r.numberList(k); });
    read([&](JsonReader& r) { return r.jsonObject(k); });
    read([&](JsonReader& r) { return r.jsonArray(k); });
    read([&](JsonReader& r) { return r.model<Node>(k); });
    read([&](JsonReader& r) { return r.list<Node>(k); });
    read([&](JsonReader& r) { return r.model<QtOnlyNode>(k); });
    read([&](JsonReader& r) { return r.list<QtOnlyNode>(k); });
    // Compares what the readers say about the key itself, apart from the value under it.
    out << (make().has(k) ? QStringLiteral("has") : QStringLiteral("absent"));
    return out;
}
} // namespace

TEST(FastJsonReader, ReadsEveryValueAsTheQtReaderDoes)
{
    // The numbers sit on both sides of the limits of int and qint64, and around 2^53, above which
    // a double cannot hold every integer: 9007199254740993 is the first it misses. The same word
    // appears once as escapes and once as raw UTF-8.
    const char* values[] = { "1", "-1", "0", "-0", "1.5", "1e2", "2147483647", "2147483648",
        "-2147483648", "-2147483649", "9007199254740992", "9007199254740993", "9223372036854775807",
        "9223372036854775808", "18446744073709551615", "1e308", "\"x\"",
        "\"\\u0645\\u062f\\u0649\"", "\"\xd9\x85\xd8\xaf\xd9\x89\"", "\"\\u0000\"", "true", "false",
        "null", "[]", "[1,2]", "[1.5]", "[\"a\",\"b\"]", "[\"a\",1]", "[2147483648]", "[null]",
        "{}", "{\"id\":3}", "{\"id\":3.5}", "{\"id\":null}", "{\"name\":\"n\"}", "{\"name\":1}",
        "[{\"id\":1},{\"id\":2}]", "[{\"id\":1},{\"id\":\"2\"}]", "[{\"name\":\"a\"}]",
        "[{\"name\":\"a\"},3]" };
    for (const char* value : values) {
        const QByteArray body = QByteArray("{\"other\":1,\"k\":") + value + "}";
        const FastJsonDocument fast(body);
        // These are plain values, so the fast parser has to take every body; falling back to Qt is
        // not accepted here as it is for the edge values below.
        ASSERT_TRUE(fast.ok()) << value;
        const QJsonObject qt = QJsonDocument::fromJson(body).object();
        EXPECT_EQ(readAll([&] { return JsonReader::of(fast.root()); }), readAll([&] {
            return JsonReader::of(QJsonValue(qt));
        })) << value;
    }
}

// Values where the SIMD parser and QJsonDocument part ways: the fast document either
// refuses the body (QJsonDocument then reads it) or reads every value as Qt does, and
// never takes a body that QJsonDocument refuses.
TEST(FastJsonReader, EdgeValuesReadAsQtReadsThemOrGoToQt)
{
    // Each edge value is tried bare and as the one element of a list, so the list reads meet it as
    // well as the single ones.
    QList<QByteArray> values;
    for (const char* number : JsonEdgeValues::numbers)
        values << number << QByteArray("[") + number + ']';
    for (const char* text : JsonEdgeValues::texts)
        values << text << QByteArray("[") + text + ']';
    for (const QByteArray& value : values) {
        const QByteArray body = "{\"other\":1,\"k\":" + value + "}";
        const FastJsonDocument fast(body);
        QJsonParseError error;
        const QJsonObject qt = QJsonDocument::fromJson(body, &error).object();
        // Qt's verdict comes first: a body it refuses must be refused by the fast parser too, and
        // there are no values left to compare.
        if (error.error != QJsonParseError::NoError) {
            EXPECT_FALSE(fast.ok()) << value.constData();
            continue;
        }
        if (!fast.ok())
            continue;
        EXPECT_EQ(readAll([&] { return JsonReader::of(fast.root()); }), readAll([&] {
            return JsonReader::of(QJsonValue(qt));
        })) << value.constData();
        // Beyond the single reads, the whole document must also be equal once converted to Qt.
        EXPECT_EQ(fast.root().toQt(), QJsonValue(qt)) << value.constData();
        EXPECT_EQ(exactInteger(fast.root().toQt().toObject().value(QStringLiteral("k"))),
            exactInteger(qt.value(QStringLiteral("k"))))
            << value.constData();
    }
}

TEST(FastJsonReader, KeysCompareAsTheyReadAfterEscapes)
{
    const struct {
        const char* body;
        std::optional<int> id;
    } cases[] = {
        { "{\"id\":1,\"id\":2}", 2 }, // the last of a repeated key
        { "{\"\\u0069d\":4}", 4 }, // an escaped key
        { "{\"i\":1,\"idd\":2,\"Id\":3}", std::nullopt },
        { "{\"\xd9\x85\":1,\"id\":5}", 5 },
    };
    for (const auto& c : cases) {
        const FastJsonDocument fast(c.body);
        ASSERT_TRUE(fast.ok()) << c.body;
        const std::optional<Node> viaFast = Node::fromJson(fast.root());
        const std::optional<Node> viaQt
            = Node::fromJson(QJsonValue(QJsonDocument::fromJson(c.body).object()));
        // Both must decode even where no id is found, since a missing field is no failure.
        ASSERT_TRUE(viaFast && viaQt) << c.body;
        // Each side is held against the expected id and not merely against the other, so a mistake
        // shared by both would show.
        EXPECT_EQ(viaFast->id, c.id) << c.body;
        EXPECT_EQ(viaQt->id, c.id) << c.body;
    }
}

// Refusal here does not mean invalid JSON: 1e400 and 18446744073709551616 follow the grammar, but
// their size goes beyond a double and a 64-bit integer. Other bodies are cut short, have text
// after the end, or hold broken UTF-8 or half a surrogate pair.
TEST(FastJsonReader, RefusesWhatItCannotReadAsQtWould)
{
    // Bodies the fast parser refuses are left to QJsonDocument: they must not come out
    // as a document here.
    const QByteArray refused[] = { "", "{", "{\"a\":1} x", "{\"a\":\"\xc0\xaf\"}",
        "{\"a\":\"\\ud800\"}", "{\"a\":1.}", "{\"a\":1e400}", "{\"a\":4.9e-3241}",
        "{\"a\":[0.0,-1e-400]}", "{\"a\":\"\\ufeff\"}", "{\"a\":18446744073709551616}",
        "\xef\xbb\xbf{}", QByteArray(1001, '[') + QByteArray(1001, ']') };
    // The message is cut to 40 bytes because the nested body is 2002 bytes long.
    for (const QByteArray& body : refused)
        EXPECT_FALSE(FastJsonDocument(body).ok()) << body.left(40).toStdString();
    // The counterpart to the last refused body: 999 nested lists are accepted and 1001 are not, so
    // the depth limit lies between them.
    EXPECT_TRUE(FastJsonDocument(QByteArray(999, '[') + QByteArray(999, ']')).ok());
}
