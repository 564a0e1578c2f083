#pragma once

#include <QString>

// Texts decoded from one reply, carved out of shared blocks: a reply with thousands of
// short texts makes a few allocations instead of one per text. Each text is an ordinary
// QString holding a reference to its block (so a block lives while any of its texts
// does) and copies itself before any change while the block is shared.
class TextPool {
public:
    TextPool() = default;
    ~TextPool();
    TextPool(const TextPool&) = delete;
    TextPool& operator=(const TextPool&) = delete;

    // The text of a JSON string as a body writes it, from just after its opening quote:
    // the text QJsonDocument gives of it. The bytes must be valid UTF-8, the string
    // closed and 16 bytes past its end readable (as in the parser's padded copy of a
    // body). False (out undefined) for an escape JSON does not have, or a lone surrogate.
    bool fromJson(const char* written, QString& out);

private:
    // Gives back the references the current block was given and its texts did not take.
    void retire();
    // Room for size characters and a terminating zero in the current block.
    bool makeRoom(qsizetype size);

    QString::DataPointer block;
    char16_t* next = nullptr;
    qsizetype left = 0;
    int unusedReferences = 0;
};
