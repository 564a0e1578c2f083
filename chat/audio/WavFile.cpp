/*
 * Builds silent WAV files and works out the length of existing ones by walking their chunks, with
 * all numbers in little-endian order.
 */
#include "chat/audio/WavFile.h"

#include <QFile>
#include <QtEndian>

namespace {

void put16(QByteArray& out, quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

void put32(QByteArray& out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

} // namespace

QByteArray WavFile::silence(qint64 milliseconds, int rate)
{
    // 1500 ms at 12000 Hz gives 18000 samples, or 36000 data bytes; a negative time counts as 0.
    const quint32 samples = quint32(qMax<qint64>(0, milliseconds) * rate / 1000);
    const quint32 dataBytes = samples * 2;
    QByteArray out;
    out.reserve(int(44 + dataBytes));
    out.append("RIFF");
    // The RIFF size leaves out its own first 8 bytes, hence 36 of the 44 header bytes.
    put32(out, 36 + dataBytes);
    out.append("WAVEfmt ");
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, 1); // mono
    put32(out, quint32(rate));
    put32(out, quint32(rate) * 2);
    put16(out, 2);
    put16(out, 16);
    out.append("data");
    put32(out, dataBytes);
    out.append(QByteArray(int(dataBytes), '\0'));
    return out;
}

std::optional<double> WavFile::duration(const QByteArray& bytes)
{
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return std::nullopt;
    // Stays 0 until a usable "fmt " chunk is met, so a "data" chunk ahead of it yields no length.
    quint32 byteRate = 0;
    qsizetype at = 12;
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const quint32 size = qFromLittleEndian<quint32>(bytes.constData() + at + 4);
        const qsizetype body = at + 8;
        if (id == "fmt " && size >= 16 && body + 16 <= bytes.size()) {
            byteRate = qFromLittleEndian<quint32>(bytes.constData() + body + 8);
        } else if (id == "data") {
            if (byteRate == 0)
                return std::nullopt;
            // A header written before the end (a cut file) counts what is there.
            const qsizetype present = qMin<qsizetype>(size, bytes.size() - body);
            // 36000 bytes at 24000 bytes per second is 1.5 s.
            return double(present) / byteRate;
        }
        // Chunks are padded to an even size: one of 5 bytes moves on by 6.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

std::optional<double> WavFile::fileDuration(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return duration(file.readAll());
}
