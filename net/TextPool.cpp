#include "net/TextPool.h"

#include <cstdint>
#include <cstring>

namespace {
// Characters in a block; a text of more than a quarter of it gets its own.
constexpr qsizetype blockSize = 8192;
constexpr qsizetype largeText = blockSize / 4;

// The UTF-16 of valid UTF-8 into out (at least as many units as bytes); the end.
char16_t* toUtf16(const unsigned char* in, const unsigned char* end, char16_t* out)
{
    while (in < end) {
        if (end - in >= 8) {
            std::uint64_t word;
            std::memcpy(&word, in, sizeof word);
            if ((word & 0x8080808080808080u) == 0) {
                for (int i = 0; i < 8; ++i)
                    out[i] = in[i];
                in += 8;
                out += 8;
                continue;
            }
        }
        const unsigned c = *in;
        if (c < 0x80) {
            *out++ = char16_t(c);
            in += 1;
        } else if (c < 0xe0) {
            *out++ = char16_t(((c & 0x1f) << 6) | (in[1] & 0x3f));
            in += 2;
        } else if (c < 0xf0) {
            *out++ = char16_t(((c & 0x0f) << 12) | ((in[1] & 0x3f) << 6) | (in[2] & 0x3f));
            in += 3;
        } else {
            const std::uint32_t point = ((c & 0x07) << 18) | ((in[1] & 0x3fu) << 12)
                | ((in[2] & 0x3fu) << 6) | (in[3] & 0x3fu);
            *out++ = char16_t(0xd800 + ((point - 0x10000) >> 10));
            *out++ = char16_t(0xdc00 + ((point - 0x10000) & 0x3ff));
            in += 4;
        }
    }
    return out;
}
} // namespace

QString TextPool::fromUtf8(std::string_view utf8)
{
    const qsizetype size = qsizetype(utf8.size());
    if (size == 0 || size > largeText)
        return QString::fromUtf8(utf8.data(), size);
    // A text has at most as many UTF-16 units as UTF-8 bytes, and its terminating zero.
    if (left < size + 1) {
        auto [header, data] = QTypedArrayData<char16_t>::allocate(blockSize);
        if (!header)
            return QString::fromUtf8(utf8.data(), size);
        block = QString::DataPointer(header, data, 0);
        next = data;
        left = blockSize;
    }
    const auto* in = reinterpret_cast<const unsigned char*>(utf8.data());
    char16_t* const end = toUtf16(in, in + size, next);
    *end = u'\0';
    const qsizetype length = end - next;
    block.ref();
    QString text(QString::DataPointer(block.d_ptr(), next, length));
    next = end + 1;
    left -= length + 1;
    return text;
}
