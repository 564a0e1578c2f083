#pragma once

#include "net/HeaderList.h"
#include "net/Parameters.h"
#include "net/URLRequest.h"

#include <optional>

// What every route case supplies, and the request derived from it in the same way
// for all of them. GET parameters only ever travel in the URL's query; POST
// parameters only in a compact JSON body.
class URLRequestBuilder {
public:
    enum class Encoding { query, jsonBody };

    virtual ~URLRequestBuilder() = default;

    // The endpoint below apiBaseURL, without a leading slash.
    virtual QString path() const = 0;
    virtual HTTPMethod method() const = 0;
    // Absent, empty, or the dictionary this case sends.
    virtual std::optional<Parameters> parameters() const = 0;
    // The enum's header list, with values read at this moment.
    virtual HeaderList headers() const = 0;

    // POST: apiBaseURL/path. GET: the same with the sorted query when there is at
    // least one parameter, else without "?".
    QByteArray url() const;
    Encoding encoding() const;
    // URL, method, headers, time-out (20 s GET, 60 s POST) and cache policy (GET never
    // uses a cached reply); no body.
    URLRequest urlRequest() const;
    // The request to send: a POST carries its parameters as JSON ("{}" for an empty
    // dictionary, no body when absent). Nothing when a parameter has no JSON form.
    virtual std::optional<URLRequest> makeRequest() const;

protected:
    // base + "/" + path as URL bytes. A case whose path is fixed may hand back the
    // bytes it made before for the same base.
    virtual QByteArray baseAndPath(const QString& base) const;
};
