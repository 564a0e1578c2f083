#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// 16-bit PCM WAV files: writing silence of a length, reading a file's length.
class WavFile {
public:
    static constexpr int sampleRate = 12000;
    // A mono 16-bit file of that many milliseconds of silence.
    static QByteArray silence(qint64 milliseconds, int rate = sampleRate);
    // The length in seconds from the header; none when the bytes are no PCM WAV.
    static std::optional<double> duration(const QByteArray& bytes);
    static std::optional<double> fileDuration(const QString& path);
};
