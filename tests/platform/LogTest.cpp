/*
 * Runs sample lines through Log::redact: a bearer token, a JSON access_token and a form password
 * are masked up to their delimiter, and ordinary text stays unchanged.
 */
#include "platform/Log.h"

#include <gtest/gtest.h>

TEST(Log, MasksCredentials)
{
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        { "Authorization: Bearer abc.def", "Authorization: Bearer <redacted>" },
        { "{\"access_token\":\"xyz\"}", "{\"access_token\":\"<redacted>\"}" },
        { "Password=hunter2&PhoneNumber=5", "Password=<redacted>&PhoneNumber=5" },
        { "SignalR: Connected", "SignalR: Connected" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Log::redact(QString::fromUtf8(c.in)).toStdString(), c.out);
}
