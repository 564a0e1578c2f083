// Renders every registered shot at 390 x 844 in English and in Arabic into
// <build>/gallery/<lang>/<name>.png, against the local server and its sample data.
#include "tests/gallery/Gallery.h"

#include "app/AppDelegate.h"
#include "app/InstallScreens.h"
#include "app/SocketManager.h"
#include "app/core/AppConstants.h"
#include "auth/core/AppUser.h"
#include "auth/core/UserModel.h"
#include "devserver/DevServer.h"
#include "platform/AppConfig.h"
#include "platform/Clock.h"
#include "platform/KeychainStore.h"
#include "platform/uikit/Animations.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/TabBarController.h"
#include "platform/uikit/ViewController.h"
#include "platform/uikit/Window.h"
#include "tests/support/ManualClock.h"
#include "tests/support/MemoryKeychain.h"
#include "tests/support/TestDefaults.h"
#include "tests/support/TestEnvironment.h"
#include "ui/ActivityLoader.h"
#include "ui/AppColors.h"
#include "ui/Localization.h"

#include <QApplication>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPixmap>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>

namespace {

struct GalleryCase {
    QString name;
    QString lang;
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const GalleryCase& c, std::ostream* os)
{
    *os << c.name.toStdString() << " (" << c.lang.toStdString() << ")";
}

std::vector<GalleryCase> allCases()
{
    std::vector<GalleryCase> cases;
    for (const GalleryShot& shot : Gallery::shots()) {
        cases.push_back({ shot.name, QStringLiteral("en") });
        cases.push_back({ shot.name, QStringLiteral("ar") });
    }
    return cases;
}

// A component on an otherwise blank page, the way a screen would hold it.
class ComponentPage : public ViewController {
public:
    explicit ComponentPage(QWidget* component)
        : component(component)
    {
    }

protected:
    void viewDidLoad() override
    {
        ViewController::viewDidLoad();
        view()->setAutoFillBackground(true);
        QPalette palette = view()->palette();
        palette.setColor(QPalette::Window, QColor(0xF4, 0xF5, 0xF7));
        view()->setPalette(palette);
        auto* layout = new QVBoxLayout(view());
        layout->setContentsMargins(16, 16 + Window::safeAreaInsets().top(), 16, 16);
        // A component without a natural height (a list background) takes the page.
        const bool fills = component->sizeHint().height() <= 0;
        layout->addWidget(component, fills ? 1 : 0);
        if (!fills)
            layout->addStretch(1);
    }

private:
    QWidget* component;
};

class GalleryTest : public ::testing::TestWithParam<GalleryCase>, public GalleryContext {
protected:
    TestDefaults defaults;
    std::shared_ptr<MemoryKeychain> keychain = std::make_shared<MemoryKeychain>();
    DevServer devServer;
    ManualClock clock;
    AppConfig savedConfig = AppConfig::current();
    std::unique_ptr<Window> window;

    DevServer& server() override { return devServer; }

    void signIn(int userId, bool captain) override
    {
        const QString token = devServer.state().issueToken(userId);
        KeychainItem item;
        item.service = QStringLiteral("Device_Id");
        item.account = QStringLiteral("user_token");
        item.data = token.toUtf8();
        keychain->write(item);
        const QJsonObject user = devServer.state().userJson(userId, token);
        defaults->set(QStringLiteral("AppUserIsLogin"), true);
        defaults->set(QStringLiteral("UserTypeID"), captain ? 1 : 2);
        AppUser::shared().reload();
        AppUser::shared().setUserData(UserModel::fromJson(user));
    }

    void SetUp() override
    {
        ASSERT_TRUE(devServer.start());
        KeychainStore::setShared(keychain);
        clock.installAsShared();
        Animations::setInstant(true);
        AppConfig config;
        config.set(AppConfig::apiOrigin, devServer.origin());
        config.set(AppConfig::apiKey, QStringLiteral("gallery-key"));
        config.set(AppConfig::googleMapsKey, QStringLiteral("gallery-maps-key"));
        config.set(AppConfig::linkHost, QStringLiteral("tavro.example"));
        config.set(AppConfig::appVersion, QStringLiteral("1.0"));
        AppConfig::setCurrent(config);
        AppConstants::shared().reset();
        const DevReply meta = devServer.fixtureReply(QStringLiteral("MetaData/GetAll"));
        AppConstants::shared().appMetaData = MetaDataModel::fromJson(
            QJsonDocument::fromJson(meta.body).object().value(QStringLiteral("model")));
        ASSERT_TRUE(AppConstants::shared().appMetaData.has_value());
        AppUser::shared().reload();
        installScreens();
        AppDelegate::wireShell();
        L102Language::setAppleLanguage(GetParam().lang);
        L102Localizer::installLanguageSwitch();
        L102Localizer::applyLayoutDirection();
    }

    void TearDown() override
    {
        window.reset();
        SocketManager::shared().reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        AppConstants::shared().reset();
        AppConfig::setCurrent(savedConfig);
        KeychainStore::setShared(nullptr);
        Clock::setShared(nullptr);
    }

    // Lets requests come back and layouts run; a running loader is waited out.
    static void settle()
    {
        spin(150);
        waitFor([] { return !ActivityLoader::shared().isRunning(); }, 3000);
        spin(150);
    }
};

TEST_P(GalleryTest, Renders)
{
    const GalleryCase& param = GetParam();
    const GalleryShot* shot = nullptr;
    for (const GalleryShot& s : Gallery::shots()) {
        if (s.name == param.name)
            shot = &s;
    }
    ASSERT_NE(shot, nullptr);

    QWidget* made = shot->make(*this);
    ASSERT_NE(made, nullptr) << param.name.toStdString();
    ViewController* root = nullptr;
    if (auto* controller = qobject_cast<ViewController*>(made)) {
        const bool container = qobject_cast<NavigationController*>(controller)
            || qobject_cast<TabBarController*>(controller);
        root = container ? controller : new NavigationController(controller);
    } else {
        auto* navigation = new NavigationController(new ComponentPage(made));
        navigation->setNavigationBarHidden(true, false);
        root = navigation;
    }
    window = std::make_unique<Window>();
    window->setRootViewController(root);
    window->makeKeyAndVisible();
    settle();
    if (shot->after) {
        shot->after(made, *this);
        settle();
    }

    const QString folder = TestEnvironment::buildDir() + QStringLiteral("/gallery/") + param.lang;
    ASSERT_TRUE(QDir().mkpath(folder));
    const QPixmap picture = window->grab();
    ASSERT_EQ(picture.size(), QSize(Window::phoneWidth, Window::phoneHeight));
    const QString path = folder + QLatin1Char('/') + param.name + QStringLiteral(".png");
    EXPECT_TRUE(picture.save(path, "PNG")) << path.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Gallery, GalleryTest, ::testing::ValuesIn(allCases()),
    [](const ::testing::TestParamInfo<GalleryCase>& info) {
        QString name = info.param.name + QLatin1Char('_') + info.param.lang;
        for (QChar& c : name) {
            if (!c.isLetterOrNumber())
                c = QLatin1Char('_');
        }
        return name.toStdString();
    });

} // namespace
