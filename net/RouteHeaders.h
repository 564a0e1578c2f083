#pragma once

#include "net/HeaderList.h"

#include <initializer_list>

// The common request headers, with their values read when the list is built: the
// request key as it stands (empty before the first key), and the stored access
// token after "Bearer " ("Bearer " alone without one).
class RouteHeaders {
public:
    enum class Name { contentType, requestKey, authorization };

    static HeaderList build(std::initializer_list<Name> order, bool multipart = false);
    static QByteArray requestKeyValue();
    static QByteArray authorizationValue();
};
