#pragma once

#include <QByteArray>
#include <optional>

// The streaming parser's value (net/JsonStreamValue.h, for sources only).
class JsonStreamValue;

// A reply envelope's "model" read in one pass over the body, straight into the record,
// for the largest replies. It only gives a record when the body is one well-formed
// JSON object whose model read cleanly; anything else (a model of another kind, a
// wrong type, a body it refuses) gives nothing, and the caller reads the body the
// document way, which then decides what the body means.
namespace StreamedEnvelope {

// Reads a "model" member into out (fresh for each, as a repeated key takes the last).
using ReadModel = bool (*)(JsonStreamValue& model, void* out);

bool read(const QByteArray& body, ReadModel readModel, void* out);

// T reads itself through T::fromStream(model, out).
template <class T> std::optional<T> model(const QByteArray& body)
{
    std::optional<T> out;
    const ReadModel readModel = [](JsonStreamValue& model, void* into) {
        auto& record = *static_cast<std::optional<T>*>(into);
        return T::fromStream(model, record.emplace());
    };
    if (!read(body, readModel, &out) || !out)
        return std::nullopt;
    return out;
}

} // namespace StreamedEnvelope
