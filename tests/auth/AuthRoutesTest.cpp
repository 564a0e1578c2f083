#include "devserver/DevState.h"
#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

// The accounts made at run time and the issued tokens outlive a restart of the
// server through its state file; the sample users always start from the seed.
TEST(DevStateFileTest, KeepsRegisteredAccountsAndTokensAcrossRestarts)
{
    const QString file = QDir(TestEnvironment::freshDir("devstate")).filePath("state.json");
    QString token;
    {
        DevState state;
        state.setStateFile(file);
        const int id = state.accounts.registerUser("551234599", "secret1", { { "Name", "Noura" } });
        state.accounts.updateProfile(id, { { "Verified", true } });
        token = state.accounts.issueToken(id);
        state.accounts.setPassword(1, "changed"); // a sample user: not kept
    }
    QFile saved(file);
    // It holds bearer tokens: readable by its owner only.
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup
        | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther
        | QFileDevice::ExeOther;
    EXPECT_EQ(saved.permissions() & others, QFileDevice::Permissions());
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray content = saved.readAll();
    EXPECT_FALSE(content.contains("secret1")); // a salted hash only
    EXPECT_FALSE(content.contains("changed"));

    DevState restarted;
    restarted.setStateFile(file);
    const std::optional<DevUser> noura = restarted.accounts.userByPhone("551234599");
    ASSERT_TRUE(noura);
    EXPECT_TRUE(restarted.accounts.authenticate("551234599", "secret1"));
    EXPECT_TRUE(noura->profile.value("Verified").toBool());
    EXPECT_EQ(restarted.accounts.userForToken(token), noura->id);
    EXPECT_TRUE(restarted.accounts.authenticate("501234567", "123456"));

    // An older file open to others is closed at the next save.
    QFile::setPermissions(file, saved.permissions() | QFileDevice::ReadOther);
    restarted.accounts.issueToken(noura->id);
    EXPECT_EQ(QFile::permissions(file) & others, QFileDevice::Permissions());

    restarted.reset();
    DevState afterReset;
    afterReset.setStateFile(file);
    EXPECT_FALSE(afterReset.accounts.userByPhone("551234599"));
    EXPECT_FALSE(afterReset.accounts.userForToken(token));
}
