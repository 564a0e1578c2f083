/*
 * Reads and writes the token record under one set of keys, so a token written by toJson can be
 * read back by fromJson. The leading dots in ".issued" and ".expires" belong to the key names.
 */
#include "auth/core/Token.h"

#include "net/JsonReader.h"

std::optional<Token> Token::fromJson(const QJsonValue& value)
{
    JsonReader r = JsonReader::of(value);
    Token out;
    out.accessToken = r.string(QStringLiteral("access_token"));
    out.userName = r.string(QStringLiteral("userName"));
    out.issued = r.string(QStringLiteral(".issued"));
    out.tokenType = r.string(QStringLiteral("token_type"));
    out.expires = r.string(QStringLiteral(".expires"));
    out.expiresIn = r.integer64(QStringLiteral("expires_in"));
    // Checks the reader only, not the fields: a token can decode without an access token, so
    // callers must test accessToken.
    if (!r.ok())
        return std::nullopt;
    return out;
}

QJsonObject Token::toJson() const
{
    JsonWriter w;
    w.put(QStringLiteral("access_token"), accessToken);
    w.put(QStringLiteral("userName"), userName);
    w.put(QStringLiteral(".issued"), issued);
    w.put(QStringLiteral("token_type"), tokenType);
    w.put(QStringLiteral(".expires"), expires);
    w.put(QStringLiteral("expires_in"), expiresIn);
    return w.result();
}
