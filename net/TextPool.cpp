#include "net/TextPool.h"

#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {
// Characters in a block; a text of more than a quarter of it gets its own.
constexpr qsizetype blockSize = 8192;
constexpr qsizetype largeText = blockSize / 4;
// The most texts a block holds (each takes a character and its terminating zero at
// least): the block is given as many references at once, one atomic add instead of
// one per text.
constexpr int textsPerBlock = int(blockSize / 2);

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

// QString::fromUtf8 drops a text's leading U+FEFF as a byte order mark, and so the
// document road does for a text without escapes; one with any escape it reads
// character by character, keeping every U+FEFF. Texts here are read the same.
constexpr char16_t byteOrderMark = 0xfeff;

// Units written past a text's end at most, and bytes read past it.
constexpr qsizetype overrun = 16;

// The UTF-16 of valid UTF-8 into out; the end. Runs of ASCII go 16 bytes at a time,
// reading up to overrun bytes past end and writing as many units past the text.
char16_t* fromUtf8(const unsigned char* in, const unsigned char* end, char16_t* out)
{
    while (in < end) {
#if defined(__SSE2__)
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
        const qsizetype left = end - in;
        const unsigned inside = left >= 16 ? 0xffffu : (1u << left) - 1;
        const unsigned high = unsigned(_mm_movemask_epi8(bytes)) & inside;
        const __m128i zero = _mm_setzero_si128();
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_unpacklo_epi8(bytes, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 8), _mm_unpackhi_epi8(bytes, zero));
        // The ASCII bytes before the first that is not (all of them when none is).
        const qsizetype ascii = high ? std::countr_zero(high) : qMin<qsizetype>(left, 16);
        in += ascii;
        out += ascii;
#else
        while (in < end && *in < 0x80)
            *out++ = *in++;
#endif
        while (in < end && *in >= 0x80)
            utf8Character(in, out);
    }
    return out;
}

// The closing quote of the JSON string whose bytes start at in, and whether it has
// escapes; reads up to 16 bytes past the quote.
const unsigned char* closingQuote(const unsigned char* in, bool& escaped)
{
    escaped = false;
    for (;;) {
#if defined(__SSE2__)
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
        const unsigned marks
            = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('"'))))
            | unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\\'))));
        if (!marks) {
            in += 16;
            continue;
        }
        in += std::countr_zero(marks);
#else
        while (*in != '"' && *in != '\\')
            ++in;
#endif
        if (*in == '"')
            return in;
        // An escape: the character after the backslash is never the end.
        escaped = true;
        in += 2;
    }
}

int hexDigit(unsigned char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The code unit of the four hex digits at in; -1 when they are not four hex digits.
int hexUnit(const unsigned char* in)
{
    int unit = 0;
    for (int i = 0; i < 4; ++i) {
        const int digit = hexDigit(in[i]);
        if (digit < 0)
            return -1;
        unit = unit << 4 | digit;
    }
    return unit;
}

// The UTF-16 of a JSON string's bytes with escapes, one unit at most per byte and no
// more; nullptr for an escape JSON does not have or a lone surrogate.
char16_t* unescaped(const unsigned char* in, const unsigned char* end, char16_t* out)
{
    while (in < end) {
        if (*in != '\\') {
            utf8Character(in, out);
            continue;
        }
        if (end - in < 2)
            return nullptr;
        const unsigned char kind = in[1];
        in += 2;
        switch (kind) {
        case '"':
        case '\\':
        case '/':
            *out++ = kind;
            break;
        case 'b':
            *out++ = u'\b';
            break;
        case 'f':
            *out++ = u'\f';
            break;
        case 'n':
            *out++ = u'\n';
            break;
        case 'r':
            *out++ = u'\r';
            break;
        case 't':
            *out++ = u'\t';
            break;
        case 'u': {
            if (end - in < 4)
                return nullptr;
            const int unit = hexUnit(in);
            in += 4;
            if (unit < 0 || (unit >= 0xdc00 && unit <= 0xdfff))
                return nullptr;
            if (unit >= 0xd800 && unit <= 0xdbff) {
                // A high surrogate is followed by an escaped low one.
                if (end - in < 6 || in[0] != '\\' || in[1] != 'u')
                    return nullptr;
                const int low = hexUnit(in + 2);
                if (low < 0xdc00 || low > 0xdfff)
                    return nullptr;
                in += 6;
                *out++ = char16_t(unit);
                *out++ = char16_t(low);
            } else {
                *out++ = char16_t(unit);
            }
            break;
        }
        default:
            return nullptr;
        }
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

bool TextPool::fromJson(const char* written, QString& out)
{
    const auto* in = reinterpret_cast<const unsigned char*>(written);
    bool escaped = false;
    const unsigned char* end = closingQuote(in, escaped);
    // A text has at most as many UTF-16 units as its bytes as written.
    const qsizetype size = end - in;
    if (size == 0) {
        out = QString::fromUtf8(written, 0);
        return true;
    }
    if (size > largeText || !makeRoom(size + overrun)) {
        QString text(size + overrun, Qt::Uninitialized);
        char16_t* start = reinterpret_cast<char16_t*>(text.data());
        char16_t* last = escaped ? unescaped(in, end, start) : ::fromUtf8(in, end, start);
        if (!last)
            return false;
        text.truncate(last - start);
        if (!escaped && text.startsWith(QChar(byteOrderMark)))
            text.remove(0, 1);
        out = std::move(text);
        return true;
    }
    char16_t* const last = escaped ? unescaped(in, end, next) : ::fromUtf8(in, end, next);
    if (!last)
        return false;
    *last = u'\0';
    const qsizetype length = last - next;
    const qsizetype skipped = !escaped && *next == byteOrderMark ? 1 : 0;
    --unusedReferences;
    out = QString(QString::DataPointer(block.d_ptr(), next + skipped, length - skipped));
    next = last + 1;
    left -= length + 1;
    return true;
}
