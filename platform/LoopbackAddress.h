#pragma once

#include <QString>

class QUrl;

// Whether a host names this machine's loopback, decided on the text alone (no lookup).
namespace LoopbackAddress {
// An IPv4 address in 127.0.0.0/8, the IPv6 ::1, or an IPv4-mapped 127 address, in any
// form a URL accepts.
bool isLoopbackIp(const QString& host);
// The same, or the name "localhost".
bool isLoopbackHost(const QString& host);
// A valid address with a host that is https, or http to this machine: the only ones
// that may carry what must not travel in the clear.
bool isSecureOrLoopback(const QUrl& url);
} // namespace LoopbackAddress
