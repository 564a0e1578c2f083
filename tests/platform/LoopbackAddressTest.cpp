/*
 * Checks which hosts count as this machine and which URLs count as secure. Hosts taken from parsed
 * URLs are compared with QHostAddress, fixed tables cover the scheme rules, and malformed text
 * goes straight to the IP check.
 */
#include "platform/LoopbackAddress.h"

#include <QHostAddress>
#include <QUrl>
#include <gtest/gtest.h>

// The hosts as a URL gives them, against Qt's own reading of the address.
TEST(LoopbackAddress, AgreesWithQtOnEveryFormAUrlGives)
{
    for (const char* address :
        { "http://127.0.0.1/", "http://127.1/", "http://127.255.255.254:8080/", "http://[::1]/",
            "http://[0:0:0:0:0:0:0:1]/", "http://[::ffff:127.0.0.1]/", "http://128.0.0.1/",
            "http://126.255.255.255/", "http://10.0.0.1/", "http://[::2]/", "http://[::]/",
            "http://0.0.0.0/", "http://[::ffff:10.0.0.1]/", "http://2130706433/",
            "http://0x7f.0.0.1/", "http://127.0.0.1.example.com/", "http://example.com/",
            "http://localhost/", "http://LOCALHOST/", "http://localhost.example.com/" }) {
        const QUrl url(QString::fromLatin1(address));
        ASSERT_TRUE(url.isValid()) << address;
        // A name such as example.com gives a null address, so it is expected not to be a loopback
        // IP.
        const QHostAddress qt(url.host());
        const bool expected = !qt.isNull() && qt.isLoopback();
        EXPECT_EQ(LoopbackAddress::isLoopbackIp(url.host()), expected) << address;
        // "localhost" separates the two functions: false as an IP, true as a host, in any case.
        const bool named = url.host().compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0;
        EXPECT_EQ(LoopbackAddress::isLoopbackHost(url.host()), expected || named) << address;
    }
}

TEST(LoopbackAddress, OnlyHttpsOrHttpToThisMachineIsSecure)
{
    // Scheme and host both count: https passes for any host but not without one, and ftp fails
    // even to 127.0.0.1.
    const struct {
        const char* address;
        bool secure;
    } cases[] = { { "https://example.com/x", true }, { "HTTPS://example.com/", true },
        { "http://127.0.0.1:8080/", true }, { "http://localhost/", true },
        { "http://[::1]/", true }, { "http://example.com/", false }, { "ftp://127.0.0.1/", false },
        { "file:///etc/passwd", false }, { "https:///nohost", false }, { "", false } };
    for (const auto& c : cases)
        EXPECT_EQ(
            LoopbackAddress::isSecureOrLoopback(QUrl(QString::fromLatin1(c.address))), c.secure)
            << c.address;
}

TEST(LoopbackAddress, TextThatIsNoAddressIsNotLoopback)
{
    // No QUrl tidies these first, so the function itself must refuse a trailing dot, an octet of
    // 256 or an attached port.
    for (const char* host : { "", "127.0.0.1.", "127.0.0.256", "127..0.1", "::1::", "127.0.0.1/x",
             "localhost:80", "127.0.0.1 x" })
        EXPECT_FALSE(LoopbackAddress::isLoopbackIp(QString::fromLatin1(host))) << host;
}
