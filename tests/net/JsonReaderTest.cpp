/*
 * Checks how a JsonReader turns JSON fields into optionals and remembers that one of them was
 * unreadable. Point shows the pattern the tests lean on: read the fields first, ask ok()
 * afterwards, and drop the whole record if a read failed. The tables feed literal JSON through
 * this and compare the values and the verdict, so that an absent field and a badly typed one stay
 * apart.
 */
#include "net/JsonReader.h"
#include "net/FastJsonDocument.h"
#include "net/MappedValue.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {
struct Point {
    std::optional<int> id;
    std::optional<QString> name;
    // Both fields are read before ok() is asked. A failed read gives an empty optional just as an
    // absent field does, and only ok() tells the two apart.
    static std::optional<Point> fromJson(const QJsonValue& v)
    {
        JsonReader r = JsonReader::of(v);
        Point p { r.integer(QStringLiteral("Id")), r.string(QStringLiteral("Name")) };
        if (!r.ok())
            return std::nullopt;
        return p;
    }
    QJsonObject toJson() const
    {
        return JsonWriter()
            .put(QStringLiteral("Id"), id)
            .put(QStringLiteral("Name"), name)
            .result();
    }
};

// Text that does not parse, or whose top level is not an object, gives an empty object, so a slip
// in a test's JSON looks like absent fields.
QJsonObject parse(const char* text)
{
    return QJsonDocument::fromJson(text).object();
}
} // namespace

TEST(JsonReader, AbsentOrNullIsEmptyWrongTypeFailsTheRecord)
{
    const struct {
        const char* json;
        bool ok;
        std::optional<int> id;
    } cases[] = {
        { R"({"Id":5,"Name":"a"})", true, 5 },
        { R"({"Name":"a"})", true, std::nullopt },
        { R"({"Id":null})", true, std::nullopt },
        { R"({"Id":5.0})", true, 5 },
        { R"({"Id":5.5})", false, std::nullopt },
        { R"({"Id":"5"})", false, std::nullopt },
        { R"({"Id":5,"Name":7})", false, 5 },
        { R"({"Id":1e12})", false, std::nullopt },
    };
    for (const auto& c : cases) {
        const auto p = Point::fromJson(parse(c.json));
        EXPECT_EQ(p.has_value(), c.ok) << c.json;
        if (p) {
            EXPECT_EQ(p->id, c.id) << c.json;
        }
    }
    // A value that is not an object fails the record, although an object that merely lacks the
    // fields does not.
    EXPECT_FALSE(Point::fromJson(QJsonValue(3)).has_value());

    // The empty text is a key like any other: a bad value under it fails the record.
    JsonReader emptyKey(parse(R"({"":"x"})"));
    EXPECT_FALSE(emptyKey.integer(QString()));
    EXPECT_FALSE(emptyKey.ok());
    // Qt treats a null and an empty QString as equal, so this compares the text only; the ok()
    // check above is what shows that an error was recorded.
    EXPECT_EQ(emptyKey.firstError(), QString());
    JsonReader fine(parse(R"({"":3})"));
    EXPECT_EQ(fine.integer(QString()), 3);
    EXPECT_TRUE(fine.ok());
}

// Ids above 2^53 keep every digit: integers are never read through a double.
TEST(JsonReader, LargeIntegersReadExactly)
{
    // 9007199254740993 is 2^53 + 1, which a double would round to 9007199254740992, so a detour
    // through a double shows up in the last digit. 9223372036854775807 is the largest qint64, and
    // one more must come back empty.
    const struct {
        const char* json;
        std::optional<qint64> id;
    } cases[] = {
        { R"({"Id":9007199254740993})", 9007199254740993LL },
        { R"({"Id":9223372036854775807})", 9223372036854775807LL },
        { R"({"Id":-9007199254740993})", -9007199254740993LL },
        { R"({"Id":9223372036854775808})", std::nullopt }, // beyond 64 bits
        { R"({"Id":1.5e19})", std::nullopt },
        { R"({"Id":4.5})", std::nullopt },
    };
    for (const auto& c : cases) {
        JsonReader r(parse(c.json));
        EXPECT_EQ(r.integer64(QStringLiteral("Id")), c.id) << c.json;
        EXPECT_EQ(MappedValue::integer(parse(c.json), QStringLiteral("Id")), c.id) << c.json;
        // Straight from the reply's bytes too.
        const FastJsonDocument fast { QByteArray(c.json) };
        // The document is well formed even where its number does not fit; the refusal belongs to
        // the read of Id.
        ASSERT_TRUE(fast.ok()) << c.json;
        EXPECT_EQ(JsonReader::of(fast.root()).integer64(QStringLiteral("Id")), c.id) << c.json;
    }
}

TEST(JsonReader, ListsFailOnAnyBadElementAndRoundTrip)
{
    JsonReader good(parse(R"({"L":[{"Id":1},{"Id":2,"Name":"b"}],"S":["x"],"N":[1,2.5]})"));
    const auto list = good.list<Point>(QStringLiteral("L"));
    ASSERT_TRUE(list.has_value());
    EXPECT_EQ(list->size(), 2);
    EXPECT_EQ(good.stringList(QStringLiteral("S")), QStringList { QStringLiteral("x") });
    EXPECT_EQ(good.numberList(QStringLiteral("N")), (QList<double> { 1, 2.5 }));
    EXPECT_TRUE(good.ok());

    // One bad element empties the whole list, and the error names the list's key L, not the Id
    // inside the element.
    JsonReader bad(parse(R"({"L":[{"Id":1},{"Id":"2"}]})"));
    EXPECT_FALSE(bad.list<Point>(QStringLiteral("L")).has_value());
    EXPECT_FALSE(bad.ok());
    EXPECT_EQ(bad.firstError(), QStringLiteral("L"));

    // Whole numbers beyond int make the list unreadable rather than wrapping around.
    const struct {
        const char* json;
        // An empty optional also means that ok() must turn false. The lowest int is spelled
        // -2147483647 - 1 below because 2147483648 is already too large for an int before the
        // minus applies.
        std::optional<QList<int>> list;
    } integerLists[] = {
        { R"({"a":[1,-2,2147483647,-2147483648]})",
            QList<int> { 1, -2, 2147483647, -2147483647 - 1 } },
        { R"({"a":[3e9]})", std::nullopt },
        { R"({"a":[1,-3e9]})", std::nullopt },
        { R"({"a":[2147483648]})", std::nullopt },
        { R"({"a":[1.5]})", std::nullopt },
    };
    for (const auto& c : integerLists) {
        JsonReader r(parse(c.json));
        EXPECT_EQ(r.integerList(QStringLiteral("a")), c.list) << c.json;
        EXPECT_EQ(r.ok(), c.list.has_value()) << c.json;
    }

    // An empty optional leaves its key out of the written object instead of writing a null.
    const Point p { 3, std::nullopt };
    EXPECT_EQ(p.toJson(), parse(R"({"Id":3})"));
}
