#include "app/Coordinator.h"
#include "app/core/LoaderErrorDelegate.h"
#include "auth/LoginVC.h"
#include "net/ReplyHandling.h"
#include "net/UserRoutes.h"
#include "platform/ProductAnalytics.h"
#include "platform/uikit/NavigationController.h"
#include "tests/support/shell/AppDelegateFixture.h"
#include "ui/BannerQueue.h"

namespace {
struct SessionEndTest : AppDelegateFixture {
    void SetUp() override
    {
        AppDelegateFixture::SetUp();
        ProductAnalytics::mainInstance().initialize(QStringLiteral("t"), false, 60);
    }
    void TearDown() override
    {
        BannerQueue::shared().clear();
        ProductAnalytics::mainInstance().reset();
        AppDelegateFixture::TearDown();
    }
    static int sessionTimeouts()
    {
        int count = 0;
        for (const ProductAnalytics::Event& e : ProductAnalytics::mainInstance().queuedEvents())
            count += e.name == QStringLiteral("Session_Timeout");
        return count;
    }
    bool onLoginRoot() const
    {
        auto* navigation = qobject_cast<NavigationController*>(root());
        return navigation && qobject_cast<LoginVC*>(navigation->topViewController());
    }
};
} // namespace

// Screens whose requests are in flight when the token stops being accepted each hear
// of it, as their presenters do: the session ends once and the user is told once.
TEST_F(SessionEndTest, SeveralRejectedRequestsEndTheSessionAndTellTheUserOnce)
{
    storeSession(1, UserType::passenger);
    delegate->ensureWindow();
    Coordinator::setHomeRoot();
    ASSERT_TRUE(root() && !onLoginRoot());
    server.state().accounts.revokeTokens(1);

    QObject presenters[3];
    int failures = 0;
    for (QObject& presenter : presenters) {
        requestModel<UserModel>(
            UserRoutes::GetUserProfile(), &presenter, [](const AnyModel&) {},
            [&failures](const CustomAPIError& error) {
                ++failures;
                EXPECT_EQ(error, CustomAPIError::unauthorized);
                ErrorDelegate().showErrorWithMessage(error.message());
            });
    }
    ASSERT_TRUE(waitFor([&] { return failures == 3; }));
    ASSERT_TRUE(waitFor([] { return BannerQueue::shared().current() != nullptr; }));
    ASSERT_TRUE(server.waitIdle());

    EXPECT_TRUE(onLoginRoot());
    EXPECT_FALSE(AppUser::shared().isLogin());
    EXPECT_EQ(sessionTimeouts(), 1);
    EXPECT_EQ(BannerQueue::shared().current()->body(),
        QStringLiteral("Your session has ended, please log in again."));
    EXPECT_EQ(BannerQueue::shared().pendingCount(), 0);
    clock.advance(BannerQueue::durationMs);
    drainEvents();
    EXPECT_EQ(BannerQueue::shared().current(), nullptr);
}
