/*
 * Times MapPath::fromEncoded against a minimal decoder, both fed the same text, which longPath
 * builds with MapPath's own encoder before the timed loops start.
 */
#include "platform/mapview/MapPath.h"

#include <QByteArray>
#include <benchmark/benchmark.h>
#include <cmath>
#include <vector>

namespace {

// A long route: 20 000 points wandering around Riyadh.
QByteArray longPath()
{
    MapPath path;
    double lat = 24.7;
    double lng = 46.7;
    for (int i = 0; i < 20000; ++i) {
        // A step is at most 0.0001 degrees, ten units at the 1e-5 scale plainDecode uses, so the
        // differences between points stay small.
        lat += 0.0001 * std::sin(i * 0.01);
        lng += 0.0001 * std::cos(i * 0.013);
        path.coordinates.append(QGeoCoordinate(lat, lng));
    }
    return path.encodedPath().toLatin1();
}

// The textbook decoder, without any checks, as the yardstick.
std::vector<std::pair<double, double>> plainDecode(const char* s, size_t n)
{
    std::vector<std::pair<double, double>> out;
    long long lat = 0;
    long long lng = 0;
    size_t i = 0;
    while (i < n) {
        long long v[2];
        for (long long& value : v) {
            long long result = 0;
            int shift = 0;
            int b;
            do {
                b = s[i++] - 63;
                // Five bits a character, lowest group first; 0x20 marks that more follow. "_ibE"
                // gives 0, 10, 3 and 6, so 320 + 3072 + 196608 = 200000, which the next step
                // halves to 100000, one degree.
                result |= (long long)(b & 0x1f) << shift;
                shift += 5;
            } while (b >= 0x20);
            // The lowest bit holds the sign: 2 becomes 1, 3 becomes -2.
            value = (result & 1) ? ~(result >> 1) : (result >> 1);
        }
        // Values are differences from the previous point, summed as integers so that no rounding
        // error builds up along the route.
        lat += v[0];
        lng += v[1];
        out.emplace_back(lat * 1e-5, lng * 1e-5);
    }
    return out;
}

void BM_MapPathFromEncoded(benchmark::State& state)
{
    const QByteArray text = longPath();
    for (auto _ : state)
        benchmark::DoNotOptimize(MapPath::fromEncoded(text));
}
BENCHMARK(BM_MapPathFromEncoded);

void BM_PlainPolylineDecode(benchmark::State& state)
{
    const QByteArray text = longPath();
    for (auto _ : state)
        benchmark::DoNotOptimize(plainDecode(text.constData(), size_t(text.size())));
}
BENCHMARK(BM_PlainPolylineDecode);

} // namespace
