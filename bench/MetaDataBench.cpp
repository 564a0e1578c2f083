// Decoding the server's metadata reply, the whole road from the body bytes to the
// stored record (the envelope, the strict model decode, the type-erased reply and the
// store the splash screen fills), against QJsonDocument::fromJson of the same bytes.
// The fixture's lists are repeated to reach the sizes of a real reply (about 150 KB)
// and ten times that, to show that decoding grows with the size as parsing does.
#include "GoalReport.h"
#include "app/core/AppConstants.h"
#include "net/ReplyHandling.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <benchmark/benchmark.h>
#include <simdjson.h>
#include <utility>
#include <vector>

namespace {
QByteArray fixture()
{
    QFile file(QStringLiteral(TAVRO_SOURCE_DIR "/devserver/fixtures/MetaData/GetAll.json"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The fixture's envelope with every list of its model repeated until the compact body
// has at least minBytes.
QByteArray bodyOfSize(qsizetype minBytes)
{
    const QJsonObject envelope = QJsonDocument::fromJson(fixture()).object();
    const QJsonObject model = envelope.value(QStringLiteral("model")).toObject();
    for (int times = 1;; ++times) {
        QJsonObject grown = model;
        for (auto it = grown.begin(); it != grown.end(); ++it) {
            if (!it->isArray())
                continue;
            const QJsonArray once = it->toArray();
            QJsonArray many;
            for (int t = 0; t < times; ++t)
                for (const QJsonValue& item : once)
                    many.append(item);
            *it = many;
        }
        QJsonObject out = envelope;
        out.insert(QStringLiteral("model"), grown);
        const QByteArray bytes = QJsonDocument(out).toJson(QJsonDocument::Compact);
        if (bytes.size() >= minBytes || times > 10'000)
            return bytes;
    }
}

// The splash screen's road: the reply handling of a 200 reply, then the record into
// the app-wide store.
bool decodeAndStore(const QByteArray& body)
{
    HttpResponse reply;
    reply.status = 200;
    reply.body = body;
    bool stored = false;
    handleEnvelopeResponse<MetaDataModel>(
        reply,
        [&stored](const AnyModel& model) {
            std::optional<MetaDataModel> meta = model.as<MetaDataModel>();
            if (!meta)
                return;
            AppConstants::shared().appMetaData = std::move(*meta);
            stored = true;
        },
        [](const CustomAPIError&) {});
    return stored;
}

template <typename F> double nsOf(int reps, F&& f)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < reps; ++i)
        f();
    return double(timer.nsecsElapsed()) / reps;
}

GoalRow measureAt(qsizetype bytes, double limit, int pairs)
{
    const QByteArray body = bodyOfSize(bytes);
    GoalRow row { QStringLiteral("metadata decode, %1 KB body").arg(body.size() / 1024),
        QStringLiteral("us"), 0, 0, limit };
    if (!decodeAndStore(body)) {
        row.failed = true;
        row.note = QStringLiteral("the body did not decode");
        return row;
    }
    const int reps = qMax(1, int(2'000'000 / body.size()));
    QList<double> ours, floor;
    for (int i = 0; i < pairs; ++i) {
        floor << nsOf(reps, [&] {
            QJsonDocument doc = QJsonDocument::fromJson(body);
            benchmark::DoNotOptimize(doc);
        }) / 1000;
        // Each stored record is kept until the batch is timed: replacing the previous
        // one would time its destruction, which is no part of the road.
        std::vector<std::optional<MetaDataModel>> kept;
        kept.reserve(reps);
        ours << nsOf(reps, [&] {
            benchmark::DoNotOptimize(decodeAndStore(body));
            kept.push_back(std::exchange(AppConstants::shared().appMetaData, std::nullopt));
        }) / 1000;
    }
    row.ours = GoalReport::median(ours);
    row.floor = GoalReport::median(floor);
    row.note = QStringLiteral("floor: QJsonDocument::fromJson; medians of %1 pairs").arg(pairs);
    return row;
}

QList<GoalRow> measureDecode()
{
    const int pairs = GoalReport::pairs(30);
    QList<GoalRow> rows;
    for (const qsizetype size : { qsizetype(15'000), qsizetype(150'000), qsizetype(1'500'000) })
        rows << measureAt(size, 1.25, pairs);
    AppConstants::shared().appMetaData.reset();
    return rows;
}

// The same road against simdjson's own parse of the bytes into its DOM, with no records
// made: how much the decode adds on top of the parser it is built on.
QList<GoalRow> measureAgainstSimdjson()
{
    const int pairs = GoalReport::pairs(30);
    const QByteArray body = bodyOfSize(150'000);
    GoalRow row {
        QStringLiteral("metadata decode against simdjson, %1 KB body").arg(body.size() / 1024),
        QStringLiteral("us"), 0, 0, 2.5
    };
    simdjson::dom::parser parser;
    const simdjson::padded_string padded(body.constData(), size_t(body.size()));
    if (!decodeAndStore(body) || parser.parse(padded).error() != simdjson::SUCCESS) {
        row.failed = true;
        row.note = QStringLiteral("the body did not decode");
        return { row };
    }
    const int reps = qMax(1, int(2'000'000 / body.size()));
    QList<double> ours, floor;
    for (int i = 0; i < pairs; ++i) {
        floor << nsOf(reps, [&] {
            // The parser copies into its padded buffer, as the app's does.
            auto doc = parser.parse(body.constData(), size_t(body.size()), true);
            benchmark::DoNotOptimize(doc);
        }) / 1000;
        std::vector<std::optional<MetaDataModel>> kept;
        kept.reserve(reps);
        ours << nsOf(reps, [&] {
            benchmark::DoNotOptimize(decodeAndStore(body));
            kept.push_back(std::exchange(AppConstants::shared().appMetaData, std::nullopt));
        }) / 1000;
    }
    AppConstants::shared().appMetaData.reset();
    row.ours = GoalReport::median(ours);
    row.floor = GoalReport::median(floor);
    row.note
        = QStringLiteral("floor: simdjson::dom::parser::parse, no records; medians of %1 pairs")
              .arg(pairs);
    return { row };
}

const int registered = GoalReport::add("2 decode", measureDecode);
const int registeredSimdjson = GoalReport::add("2 decode simdjson", measureAgainstSimdjson);

void MetaData_ParseJsonOnly(benchmark::State& state)
{
    const QByteArray bytes = bodyOfSize(state.range(0));
    for (auto _ : state) {
        QJsonDocument doc = QJsonDocument::fromJson(bytes);
        benchmark::DoNotOptimize(doc);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}
BENCHMARK(MetaData_ParseJsonOnly)->Arg(150'000);

void MetaData_DecodeAndStore(benchmark::State& state)
{
    const QByteArray bytes = bodyOfSize(state.range(0));
    for (auto _ : state) {
        if (!decodeAndStore(bytes))
            state.SkipWithError("the body did not decode");
        state.PauseTiming();
        AppConstants::shared().appMetaData.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
    AppConstants::shared().appMetaData.reset();
}
BENCHMARK(MetaData_DecodeAndStore)->Arg(150'000);

// The model decode alone, from an already parsed value.
void MetaData_ModelOnly(benchmark::State& state)
{
    const QJsonValue model = QJsonDocument::fromJson(bodyOfSize(state.range(0)))
                                 .object()
                                 .value(QStringLiteral("model"));
    for (auto _ : state)
        benchmark::DoNotOptimize(MetaDataModel::fromJson(model));
}
BENCHMARK(MetaData_ModelOnly)->Arg(150'000);
} // namespace
