// Decoding the server's full metadata into MetaDataModel, against parsing the same
// bytes alone: the ratio of the two is the cost of strict decoding.
#include "app/core/MetaDataModel.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <benchmark/benchmark.h>

namespace {
QByteArray metadataFixture()
{
    QFile file(QStringLiteral(TAVRO_SOURCE_DIR "/devserver/fixtures/MetaData/GetAll.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void MetaData_ParseJsonOnly(benchmark::State& state)
{
    const QByteArray bytes = metadataFixture();
    for (auto _ : state) {
        QJsonDocument doc = QJsonDocument::fromJson(bytes);
        benchmark::DoNotOptimize(doc);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}
BENCHMARK(MetaData_ParseJsonOnly);

void MetaData_ParseAndDecodeModel(benchmark::State& state)
{
    const QByteArray bytes = metadataFixture();
    for (auto _ : state) {
        const QJsonDocument doc = QJsonDocument::fromJson(bytes);
        auto meta = MetaDataModel::fromJson(doc.object().value(QStringLiteral("model")));
        if (!meta)
            state.SkipWithError("the fixture did not decode");
        benchmark::DoNotOptimize(meta);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}
BENCHMARK(MetaData_ParseAndDecodeModel);

// Parse once, then time the decoding step alone; the counter "ratio" is decoding
// time over parsing time of the same bytes.
void MetaData_DecodeRatio(benchmark::State& state)
{
    const QByteArray bytes = metadataFixture();
    const QJsonValue model = QJsonDocument::fromJson(bytes).object().value(QStringLiteral("model"));
    double parseNs = 0;
    double decodeNs = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        QJsonDocument doc = QJsonDocument::fromJson(bytes);
        benchmark::DoNotOptimize(doc);
        auto t1 = std::chrono::steady_clock::now();
        auto meta = MetaDataModel::fromJson(model);
        benchmark::DoNotOptimize(meta);
        auto t2 = std::chrono::steady_clock::now();
        parseNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
        decodeNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
    }
    state.counters["ratio"] = parseNs > 0 ? decodeNs / parseNs : 0;
}
BENCHMARK(MetaData_DecodeRatio);
} // namespace
