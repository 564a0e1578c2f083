#include "net/FastJsonDocument.h"

#include "net/FastElement.h"

namespace {
// Deeper bodies go to QJsonDocument, whose own limit (with the list that wraps a
// reply) lies a little above this.
constexpr size_t maxDepth = 1000;
// A parser keeps buffers the size of the largest body it read; one of up to this
// size is kept per thread for the next body, larger ones are let go.
constexpr size_t keptCapacity = 4 * 1024 * 1024;

thread_local std::unique_ptr<simdjson::dom::parser> spare;
} // namespace

struct FastJsonDocument::Parser {
    std::unique_ptr<simdjson::dom::parser> parser;
    simdjson::dom::element root;
};

FastJsonDocument::FastJsonDocument(const QByteArray& body)
    : parser(std::make_unique<Parser>())
{
    parser->parser = spare ? std::move(spare) : std::make_unique<simdjson::dom::parser>();
    simdjson::dom::parser& p = *parser->parser;
    const size_t size = size_t(body.size());
    if ((p.capacity() < size || p.max_depth() != maxDepth)
        && p.allocate(qMax(size, p.capacity()), maxDepth) != simdjson::SUCCESS)
        return;
    // QByteArray keeps no padding of its own, so the parser copies the body.
    const auto result = p.parse(body.constData(), size, true);
    parsed = result.error() == simdjson::SUCCESS;
    if (parsed)
        parser->root = result.value_unsafe();
}

FastJsonDocument::~FastJsonDocument()
{
    if (parser->parser && parser->parser->capacity() <= keptCapacity)
        spare = std::move(parser->parser);
}

JsonNode FastJsonDocument::root() const
{
    JsonNode node;
    if (!parsed)
        return JsonNode(QJsonValue());
    node.fast = true;
    FastElement::store(node.element, parser->root);
    return node;
}
