#include "plugins/network/QtHttpRequest.h"

#include <gtest/gtest.h>

namespace {
QNetworkRequest madeFor(const QByteArray& address)
{
    HttpRequest request;
    request.url = address;
    return QtHttpRequest::make(request);
}
} // namespace

// The Qt request holds exactly the address parsed from the bytes, for an address seen
// before as for a new one, and after more addresses than the plugin keeps at hand.
TEST(QtHttpRequest, AddressIsTheParsedBytesWhenSeenAgain)
{
    QList<QByteArray> addresses {
        "https://api.tavro.example/api/MetaData/GetAll",
        "https://api.tavro.example/api/getLastMessages?lastMessageId=77&partnerId=4&tripId=10",
        "http://127.0.0.1:8080/api/x?q=%D9%85%D8%B1%D8%AD%D8%A8%D8%A7&t=a%2Bb",
        "http://exa mple/%zz",
    };
    for (int page = 0; page < 150; ++page)
        addresses << "http://127.0.0.1:8080/api/getAllRates?Page=" + QByteArray::number(page);
    for (qsizetype i = 0; i < addresses.size(); ++i) {
        for (const QByteArray& address : { addresses[i], addresses[i % 4] }) {
            SCOPED_TRACE(address.toStdString());
            const QUrl expected = QUrl::fromEncoded(address, QUrl::StrictMode);
            const QUrl made = madeFor(address).url();
            EXPECT_EQ(made, expected);
            EXPECT_EQ(made.isValid(), expected.isValid());
            if (expected.isValid()) {
                EXPECT_EQ(made.toEncoded(), address);
            }
        }
    }
}
