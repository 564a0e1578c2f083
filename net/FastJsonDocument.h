#pragma once

#include "net/JsonNode.h"

#include <QByteArray>
#include <memory>

// A reply body parsed by the SIMD parser, for the hot decode paths. It accepts only
// what QJsonDocument accepts too (the body is checked as UTF-8, nesting stops at
// 1000 levels); whatever it refuses, callers read through QJsonDocument as before,
// so a body decodes to the same record, or fails, whichever parser read it.
class FastJsonDocument {
public:
    explicit FastJsonDocument(const QByteArray& body);
    ~FastJsonDocument();
    FastJsonDocument(const FastJsonDocument&) = delete;
    FastJsonDocument& operator=(const FastJsonDocument&) = delete;

    bool ok() const { return parsed; }
    // The top-level value; only while ok().
    JsonNode root() const;

private:
    struct Parser;
    std::unique_ptr<Parser> parser;
    bool parsed = false;
};
