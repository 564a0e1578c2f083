#include "net/TextPool.h"

#include <cstdint>
#include <cstring>

namespace {
// Characters in a block; a text of more than a quarter of it gets its own.
constexpr qsizetype blockSize = 8192;
constexpr qsizetype largeText = blockSize / 4;
// The most texts a block holds (each takes a character and its terminating zero at
// least): the block is given as many references at once, one atomic add instead of
// one per text.
constexpr int textsPerBlock = int(blockSize / 2);

constexpr std::uint64_t everyByte(unsigned char c)
{
    return 0x0101010101010101u * c;
}

// One UTF-8 character at in into out; moves both on.
inline void utf8Character(const unsigned char*& in, char16_t*& out)
{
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

// The UTF-16 of valid UTF-8 into out (room for as many units as bytes); the end.
char16_t* fromUtf8(const unsigned char* in, const unsigned char* end, char16_t* out)
{
    while (in < end) {
        if (end - in >= 8) {
            std::uint64_t word;
            std::memcpy(&word, in, sizeof word);
            if ((word & everyByte(0x80)) == 0) {
                for (int i = 0; i < 8; ++i)
                    out[i] = in[i];
                in += 8;
                out += 8;
                continue;
            }
        }
        utf8Character(in, out);
    }
    return out;
}

} // namespace

TextPool::~TextPool()
{
    retire();
}

void TextPool::retire()
{
    // The pool's own reference keeps the block alive through this.
    if (QArrayData* header = block.d_ptr(); header && unusedReferences > 0)
        header->ref_.fetchAndSubOrdered(unusedReferences);
    unusedReferences = 0;
}

bool TextPool::makeRoom(qsizetype size)
{
    if (left >= size + 1 && unusedReferences > 0)
        return true;
    auto [header, data] = QTypedArrayData<char16_t>::allocate(blockSize);
    if (!header)
        return false;
    retire();
    header->ref_.fetchAndAddOrdered(textsPerBlock);
    unusedReferences = textsPerBlock;
    block = QString::DataPointer(header, data, 0);
    next = data;
    left = blockSize;
    return true;
}

QString TextPool::fromUtf8(std::string_view utf8)
{
    const qsizetype size = qsizetype(utf8.size());
    // A text has at most as many UTF-16 units as UTF-8 bytes.
    if (size == 0 || size > largeText || !makeRoom(size))
        return QString::fromUtf8(utf8.data(), size);
    const auto* in = reinterpret_cast<const unsigned char*>(utf8.data());
    char16_t* const last = ::fromUtf8(in, in + size, next);
    *last = u'\0';
    const qsizetype length = last - next;
    --unusedReferences;
    QString text(QString::DataPointer(block.d_ptr(), next, length));
    next = last + 1;
    left -= length + 1;
    return text;
}
