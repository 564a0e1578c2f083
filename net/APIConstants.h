#pragma once

#include <QByteArray>
#include <QString>

// The server's base addresses and the names of the common request headers.
namespace APIConstants {

inline constexpr char contentTypeHeader[] = "Content-Type";
inline constexpr char requestKeyHeader[] = "tavro-key";
inline constexpr char authorizationHeader[] = "Authorization";
inline constexpr char jsonContentType[] = "application/json";
inline constexpr char multipartContentType[] = "multipart/form-data";
inline constexpr char bearerPrefix[] = "Bearer ";

inline constexpr int getTimeoutSeconds = 20;
inline constexpr int postTimeoutSeconds = 60;

// The API origin, through the one place that reads it (NetHooks::origin).
QString apiOrigin();
// The origin followed by "/api", without a trailing slash.
QString apiBaseURL();
// apiBaseURL followed by "/MetaData/GetAll".
QString metaDataURL();

} // namespace APIConstants
