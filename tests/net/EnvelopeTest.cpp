/*
 * Checks the way from reply bytes to a typed envelope of model, status block and error block. The
 * strict forms, read with fromJson, refuse the whole envelope when a known field has the wrong
 * type; the mapped forms, read with map, drop that field and keep the rest. decodeEnvelope,
 * decodeEnvelopeModel and failureErrorNumber start from the raw body and differ in how much they
 * tell about a body they cannot use. AnyModel then carries a model, or its absence, without the
 * type in its own signature.
 */
#include "net/GenericModel.h"
#include "net/GenericModels.h"
#include "net/ReplyHandling.h"
#include "tests/net/NetTestSupport.h"

#include <QJsonDocument>

namespace {
// For literals that are known to parse: the result is dereferenced unchecked, so text that is not
// JSON must not be passed. A bare value such as "x" is accepted as well as an object.
QJsonValue json(const char* text)
{
    return *ReplyHandling::parseJson(QByteArray(text));
}

// A mapped record for the mapped envelopes.
struct MappedThing {
    std::optional<QString> title;
    // Cannot fail, unlike a fromJson: a value that is no object reads as an empty object, and a
    // title that is missing, null or not a string is left empty.
    static MappedThing map(const QJsonValue& v)
    {
        const QJsonValue t = v.toObject().value(QStringLiteral("Title"));
        return { t.isString() ? std::optional<QString>(t.toString()) : std::nullopt };
    }
};
} // namespace

// Null counts as absent and unknown keys are ignored, but one wrong type in a known field refuses
// everything: "Code" as 1.5 is not rounded, and "Id" as "1" is not converted.
TEST(Envelope, DecodedFormsAreStrict)
{
    const struct {
        const char* body;
        bool decodes;
    } cases[] = {
        { R"({})", true },
        { R"({"model":null,"metas":null,"errors":null,"other":[1]})", true },
        { R"({"model":{"Id":1},"metas":{"result":"ok","message":"m"},"errors":{"Code":5}})", true },
        { R"({"metas":{"result":1}})", false }, // the status block's result must be text
        { R"({"errors":{"Code":"5"}})", false },
        { R"({"errors":{"Code":1.5}})", false },
        { R"({"model":"text"})", false },
        { R"({"model":{"Id":"1"}})", false },
        { R"([{"Id":1}])", false },
        { R"("x")", false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(GenericModelCodable<TestRecord>::fromJson(json(c.body)).has_value(), c.decodes)
            << c.body;

    const auto full = GenericModelCodable<TestRecord>::fromJson(
        json(R"({"model":{"Id":1},"metas":{"result":"ok"},"errors":{"Code":5,"result":7}})"));
    // The body has no "Name", so the second member stays empty instead of becoming an empty text.
    EXPECT_EQ(full->model, (TestRecord { 1, std::nullopt }));
    EXPECT_EQ(full->metas->result, QStringLiteral("ok"));
    EXPECT_EQ(full->errors->Code, 5);
    // Encoding writes present fields only (an object keeps its keys sorted).
    EXPECT_EQ(QJsonDocument(full->toJson()).toJson(QJsonDocument::Compact),
        QByteArray(R"({"errors":{"Code":5,"result":7},"metas":{"result":"ok"},"model":{"Id":1}})"));

    // The list form needs a list of T.
    EXPECT_FALSE(GenericModelsCodable<TestRecord>::fromJson(json(R"({"model":{}})")));
    EXPECT_TRUE(GenericModelsCodable<TestRecord>::fromJson(json(R"({"model":[{"Id":2}]})")));
    // T is the type of one element, so with T = QList<qint64> the model is a list of lists.
    // [[1,2]] fits, while in [1,2] the element 1 is no list.
    EXPECT_TRUE(GenericModelsCodable<QList<qint64>>::fromJson(json(R"({"model":[[1,2]]})")));
    EXPECT_FALSE(GenericModelsCodable<QList<qint64>>::fromJson(json(R"({"model":[1,2]})")));
}

// The number is "Code", else "result" in the error block, else 0. The "result" in "metas" is text
// and is not looked at for a number. The body is read in the list form, so an object under "model"
// spoils it even though T is a single record.
TEST(Envelope, ErrorNumber)
{
    const struct {
        const char* body;
        // 0 says that an envelope was read but names no error; nullopt says that the body was no
        // such envelope. The handler shows the default text for the first and passes no message
        // for the second.
        std::optional<qint64> number;
    } cases[] = {
        { R"({"errors":{"Code":null,"result":97}})", 97 },
        { R"({"errors":{}})", 0 },
        { R"({"errors":{"Code":5,"result":7}})", 5 },
        { R"({"errors":{"result":21}})", 21 },
        { R"({"model":[],"metas":{"result":"fail"}})", 0 },
        { R"({"model":{},"errors":{"Code":6}})", std::nullopt },
        { R"({"errors":{"Code":"6"}})", std::nullopt },
        { "<html>oops</html>", std::nullopt },
        { "", std::nullopt },
    };
    for (const auto& c : cases)
        EXPECT_EQ(failureErrorNumber<TestRecord>(QByteArray(c.body)), c.number) << c.body;
}

TEST(Envelope, SuccessBodies)
{
    using Maybe = std::optional<TestRecord>;
    // decodeEnvelopeModel folds two cases into one: nullopt stands both for a body that does not
    // decode and for an envelope without a model. Callers that must tell them apart need
    // decodeEnvelope.
    const struct {
        const char* body;
        Maybe model;
    } records[] = {
        { R"({"model":{"Id":3,"Name":"a"}})", TestRecord { 3, QStringLiteral("a") } },
        { R"({"model":null,"errors":{"Code":6}})", std::nullopt },
        { R"({"model":{"Id":3},"metas":{"result":"false"}})", TestRecord { 3, std::nullopt } },
        // A "model" that reads is the model, whatever the blocks beside it hold.
        { R"({"model":{"Id":3,"Name":"a"},"metas":{"result":1}})",
            TestRecord { 3, QStringLiteral("a") } },
        { R"({"model":{"Id":3},"errors":{"Code":"6"},"metas":[]})",
            TestRecord { 3, std::nullopt } },
        // A bare record is an envelope without a model.
        { R"({"Id":3,"Name":"a"})", std::nullopt },
        // An envelope that fails on its status block is no bare record either.
        { R"({"Id":3,"metas":{"result":1}})", std::nullopt },
        // A "model" that is no T is an absent model, never an empty record.
        { R"({"model":"text"})", std::nullopt },
        { R"({"model":{"Id":"x"}})", std::nullopt },
        { R"({"model":{"Id":"x"},"metas":{"result":"ok"}})", std::nullopt },
        { R"({"model":[{"Id":3}],"metas":{"result":"ok"},"Id":3})", std::nullopt },
        { R"({"model":null,"metas":{"result":1},"Id":3})", std::nullopt },
        { "", std::nullopt },
        { "not json", std::nullopt },
        // Bodies that are no object are read bare, and no list or text is a record.
        { "null", std::nullopt },
        { R"([{"Id":1}])", std::nullopt },
        { R"("text")", std::nullopt },
        { "3", std::nullopt },
    };
    for (const auto& c : records)
        EXPECT_EQ(decodeEnvelopeModel<TestRecord>(QByteArray(c.body)), c.model) << c.body;
    // No body at all gives the same answer as an empty one.
    EXPECT_EQ(decodeEnvelopeModel<TestRecord>(std::nullopt), std::nullopt);

    EXPECT_EQ(
        decodeEnvelopeModel<QList<TestRecord>>(QByteArray(R"([{"Id":1},{"Id":2}])"))->size(), 2);
    EXPECT_EQ(decodeEnvelopeModel<bool>(QByteArray("true")), true);
    // The comparison holds only if a value is present and false, so a model of false is not
    // mistaken for a missing one.
    EXPECT_EQ(decodeEnvelopeModel<bool>(QByteArray(R"({"model":false})")), false);
    EXPECT_EQ(
        decodeEnvelopeModel<bool>(QByteArray(R"({"model":false,"metas":{"result":0}})")), false);
    EXPECT_EQ(decodeEnvelopeModel<bool>(QByteArray(R"({"model":"false"})")), std::nullopt);
    EXPECT_EQ(decodeEnvelopeModel<qint64>(QByteArray(R"({"model":12})")), 12);
    // A fraction is not cut down to 12 for an integer type; the next check reads the same bytes as
    // a double.
    EXPECT_EQ(decodeEnvelopeModel<qint64>(QByteArray("12.5")), std::nullopt);
    EXPECT_EQ(decodeEnvelopeModel<double>(QByteArray("12.5")), 12.5);
    EXPECT_EQ(
        decodeEnvelopeModel<QString>(QByteArray(R"("checkout-1")")), QStringLiteral("checkout-1"));
    EXPECT_EQ(decodeEnvelopeModel<QStringList>(QByteArray(R"({"model":["a","b"]})")),
        (QStringList { QStringLiteral("a"), QStringLiteral("b") }));
}

// What a 200 reply decodes to: a model, an absent model, or nothing (a failure).
TEST(Envelope, BodiesThatDoNotDecodeAreToldFromAbsentModels)
{
    // decodeEnvelope returns an optional inside an optional: the outer one is empty when the body
    // fails, the inner one when there is no model. For a record, a "model" that is text or a flag
    // counts as absent, whereas an object with a bad field, such as "Id" as "x", fails.
    enum Outcome { model, absent, fails };
    const struct {
        const char* body;
        Outcome outcome;
    } cases[] = {
        { R"({"model":{"Id":3}})", model },
        { R"({"model":null,"errors":{"Code":6}})", absent },
        { R"({"metas":{"result":"ok"}})", absent },
        { R"({"Id":3,"Name":"a"})", absent },
        { R"({"metas":{"result":1}})", fails }, // never an empty record
        { R"({"errors":{"Code":"6"}})", fails },
        { R"({"model":"text"})", absent }, // another kind: the route's other answer
        { R"({"model":true})", absent },
        { R"({"model":{"Id":"x"}})", fails },
        { "", fails },
        { "<html><body>maintenance</body></html>", fails },
        { R"({"model":{"Id":3)", fails },
        { R"([{"Id":1}])", fails },
        { "null", fails },
    };
    for (const auto& c : cases) {
        const auto decoded = decodeEnvelope<TestRecord>(QByteArray(c.body));
        // The outer optional has to be tested first, since has_value() is asked of the inner one
        // through it.
        EXPECT_EQ(!decoded ? fails : decoded->has_value() ? model : absent, c.outcome) << c.body;
    }
    EXPECT_FALSE(decodeEnvelope<TestRecord>(std::nullopt));
    EXPECT_EQ(decodeEnvelope<QList<TestRecord>>(QByteArray(R"([{"Id":1}])"))->value().size(), 1);
    // One bad element fails the whole list; it is not left out to give a shorter one.
    EXPECT_FALSE(decodeEnvelope<QList<TestRecord>>(QByteArray(R"({"model":[{"Id":"x"}]})")));
    // Written out in full because a plain nullopt would mean the outer optional is empty, which is
    // a failure. Here the body decodes and only the list is absent.
    EXPECT_EQ(decodeEnvelope<QList<TestRecord>>(QByteArray(R"({"model":{"Id":1}})")),
        std::optional<std::optional<QList<TestRecord>>>(std::optional<QList<TestRecord>>()));
}

TEST(Envelope, AnyModelTellsAbsentFromPresent)
{
    const AnyModel absent = AnyModel::of<TestRecord>(std::nullopt);
    EXPECT_FALSE(absent.hasModel());
    // An absent model still remembers which type it was made for.
    EXPECT_TRUE(absent.holds<TestRecord>());
    EXPECT_FALSE(absent.as<TestRecord>());
    EXPECT_TRUE(absent.toJson().isNull());

    // A record with no field set is a model all the same. It encodes as {}, where the absent one
    // encodes as null.
    const AnyModel empty = AnyModel::of<TestRecord>(TestRecord {});
    EXPECT_TRUE(empty.hasModel());
    EXPECT_EQ(empty.as<TestRecord>(), TestRecord {});
    EXPECT_EQ(empty.toJson(), QJsonValue(QJsonObject()));
    // Asking for another type gives nothing; no conversion is tried.
    EXPECT_FALSE(empty.as<qint64>());

    const AnyModel flag = AnyModel::of<bool>(false);
    // Presence is what counts, not the value: false is a model.
    EXPECT_TRUE(flag.hasModel());
    EXPECT_EQ(flag.as<bool>(), false);
}

TEST(Envelope, MappedFormsAreLenient)
{
    const Metas metas = Metas::map(json(R"({"result":"ok","message":5,"Wasl":"w","MinCount":3})"));
    EXPECT_EQ(metas.result, QStringLiteral("ok"));
    // The 5 is no text, so the message alone is dropped and the fields around it survive.
    EXPECT_FALSE(metas.message);
    EXPECT_EQ(metas.minCount, 3);
    // The dictionary leaves out the dropped message, and also MinCount, although that was read as
    // 3.
    EXPECT_EQ(metas.toDictionary(),
        (QVariantMap { { QStringLiteral("result"), QStringLiteral("ok") },
            { QStringLiteral("Wasl"), QStringLiteral("w") } }));
    const Metas restored = Metas::fromArchive(metas.archive());
    EXPECT_EQ(restored.result, metas.result);
    EXPECT_EQ(restored.wasl, metas.wasl);
    // The archive does not carry MinCount, so it is lost on the way back while result and wasl
    // return.
    EXPECT_FALSE(restored.minCount);

    const Errors errors = Errors::map(json(R"({"Code":5,"result":7})"));
    EXPECT_EQ(errors.toDictionary(),
        (QVariantMap {
            { QStringLiteral("Code"), qint64(5) }, { QStringLiteral("result"), qint64(7) } }));
    EXPECT_EQ(Errors::fromArchive(errors.archive()), errors);
    Errors onlyMessage;
    onlyMessage.message = QStringLiteral("m");
    EXPECT_EQ(onlyMessage.toDictionary().keys(), QStringList { QStringLiteral("message") });
    // The archive keeps values of the expected kind only.
    EXPECT_FALSE(Errors::fromArchive({ { QStringLiteral("Code"), QStringLiteral("5") } }).code);
    EXPECT_FALSE(Errors::map(json(R"({"Code":"5"})")).code);

    const auto one = GenericModel<MappedThing>::map(
        json(R"({"model":{"Title":"t"},"metas":{"result":"ok"},"errors":"bad"})"));
    // "errors" holds a text instead of an object, which costs that block alone; the model and the
    // status block are still read. The strict form would refuse such a body.
    EXPECT_EQ(one.model->title, QStringLiteral("t"));
    EXPECT_TRUE(one.metas);
    EXPECT_FALSE(one.errors);
    const auto many = GenericModels<MappedThing>::map(json(R"({"model":[{"Title":"a"},{}]})"));
    // The empty object still counts as an element: it becomes a thing without a title.
    EXPECT_EQ(many.model->size(), 2);
    // Even a body that is no object gives an envelope, one without a model, rather than a failure.
    EXPECT_FALSE(GenericModels<MappedThing>::map(json(R"("x")")).model);
}
