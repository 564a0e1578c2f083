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
#include "platform/NetworkActivity.h"
#include "platform/uikit/Animations.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/TabBarController.h"
#include "platform/uikit/TouchTargets.h"
#include "platform/uikit/ViewController.h"
#include "platform/uikit/Window.h"
#include "tests/support/AccessibleTree.h"
#include "tests/support/ManualClock.h"
#include "tests/support/MemoryKeychain.h"
#include "tests/support/TestDefaults.h"
#include "tests/support/TestEnvironment.h"
#include "ui/Accessibility.h"
#include "ui/ActivityLoader.h"
#include "ui/AppColors.h"
#include "ui/AppStyle.h"
#include "ui/Localization.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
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

// Screens a user meets at the root of their stack: the tab roots, the start and the
// login. Every other full screen is drawn pushed over the one it came from, with the
// bar's back button, as a user sees it.
bool isStackRoot(const QString& name)
{
    static const QStringList roots { QStringLiteral("PassengerHomeVC"),
        QStringLiteral("DriverHomeVC"), QStringLiteral("DriverTripsVC"),
        QStringLiteral("DriverRequestsVC"), QStringLiteral("ProfileTabVC"),
        QStringLiteral("MoreVC"), QStringLiteral("PassengerOffersVC"),
        QStringLiteral("PassengerTripsTabsVC"), QStringLiteral("LoginVC"),
        QStringLiteral("SplashViewController"), QStringLiteral("TutorialsVC"),
        QStringLiteral("ForceUpdateVC"), QStringLiteral("LanguagePopupVC") };
    for (const QString& root : roots) {
        if (name == root || name.startsWith(root + QLatin1Char('_'))
            || name.startsWith(root + QLatin1Char('-')))
            return true;
    }
    return false;
}

// What to call a control in a failure message.
QString describe(const QWidget* widget)
{
    QString text;
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        text = button->text();
    if (text.isEmpty())
        text = Accessibility::visibleText(widget);
    return QStringLiteral("%1 '%2' (%3 x %4)")
        .arg(QString::fromLatin1(widget->metaObject()->className()), text.left(40))
        .arg(widget->width())
        .arg(widget->height());
}

QString chain(const QWidget* widget)
{
    QStringList names;
    for (const QWidget* w = widget; w; w = w->parentWidget())
        names.append(QString::fromLatin1(w->metaObject()->className()));
    return names.join(QLatin1Char('<'));
}

// Every control on screen that a user can reach: its touch area (a 44 x 44 square
// about its centre, or its own rectangle where that is larger) must lead to it at
// every point a finger can touch, except where another screen lies over it.
QStringList smallTouchAreas(QWidget* window)
{
    QStringList small;
    const QRect screen = window->rect();
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (!TouchTargets::isTappable(control) || !control->isVisible() || !control->isEnabled()
            || control->size().isEmpty())
            continue;
        const QRect own(control->mapTo(window, QPoint(0, 0)), control->size());
        // Hidden under another screen, or scrolled out of sight: not reachable now.
        if (!own.intersects(screen) || TouchTargets::targetAt(window, own.center()) != control)
            continue;
        QRect square(0, 0, qMax(own.width(), TouchTargets::minimumSide),
            qMax(own.height(), TouchTargets::minimumSide));
        square.moveCenter(own.center());
        square &= screen;
        int missed = 0;
        int total = 0;
        QString instead;
        for (int y = square.top(); y <= square.bottom(); y += 4) {
            for (int x = square.left(); x <= square.right(); x += 4) {
                ++total;
                const QPoint point(x, y);
                // The controls inside a control own their part of it.
                const QWidget* reached = TouchTargets::targetAt(window, point);
                if (reached == control || (reached && control->isAncestorOf(reached)))
                    continue;
                if (++missed == 1) {
                    QWidget* under = window->childAt(point);
                    instead = QStringLiteral("(%1, %2) reaches %3")
                                  .arg(x - own.center().x())
                                  .arg(y - own.center().y())
                                  .arg(reached ? describe(reached)
                                               : QStringLiteral("nothing, over ") + chain(under))
                        + QStringLiteral(" [area %1,%2 %3x%4]")
                              .arg(TouchTargets::touchRect(control).x())
                              .arg(TouchTargets::touchRect(control).y())
                              .arg(TouchTargets::touchRect(control).width())
                              .arg(TouchTargets::touchRect(control).height());
                }
            }
        }
        if (missed > 0)
            small.append(QStringLiteral("%1: %2 of %3 points miss it; first %4")
                             .arg(describe(control))
                             .arg(missed)
                             .arg(total)
                             .arg(instead));
    }
    return small;
}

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
        const QString token = devServer.state().accounts.issueToken(userId);
        KeychainItem item;
        item.service = QStringLiteral("Device_Id");
        item.account = QStringLiteral("user_token");
        item.data = token.toUtf8();
        keychain->write(item);
        const QJsonObject user = devServer.state().accounts.userJson(userId, token);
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
        AppStyle::install();
        Accessibility::install();
        // A reader is on from the launch, as a user's is: the screen is described as it
        // is built, not only once it stands.
        AccessibleTree::startReader();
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

    // Lets requests come back and layouts run; a running loader is waited out. A reply a
    // picture holds back on purpose (a message still on its way) stays held.
    void settle()
    {
        EXPECT_TRUE(devServer.waitIdle(5000, DevServer::IdleScope::exceptDelayedReplies));
        EXPECT_TRUE(waitFor([] { return !ActivityLoader::shared().isRunning(); }));
        EXPECT_TRUE(drainEvents());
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
        const bool pushed = !container && !isStackRoot(param.name)
            && controller->modalPresentationStyle()
                == ViewController::ModalPresentationStyle::FullScreen;
        if (container) {
            root = controller;
        } else if (pushed) {
            auto* navigation = new NavigationController(new ViewController);
            navigation->pushViewController(controller, false);
            root = navigation;
        } else {
            root = new NavigationController(controller);
        }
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

    // Read as a screen reader reads it (every control has a name, every row does what a
    // tap on it does), judged together once every picture is drawn (GallerySummary.Reader).
    const QString readerFolder = TestEnvironment::buildDir() + QStringLiteral("/gallery/reader");
    ASSERT_TRUE(QDir().mkpath(readerFolder));
    QFile reading(readerFolder + QLatin1Char('/') + param.name + QLatin1Char('_') + param.lang
        + QStringLiteral(".txt"));
    ASSERT_TRUE(reading.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text));
    reading.write(AccessibleTree::unusable(window.get()).join(QLatin1Char('\n')).toUtf8());

    // The touch areas are judged together once every picture is drawn
    // (GallerySummary.TouchAreas), so that the pictures are there whatever they show.
    const QString touchFolder = TestEnvironment::buildDir() + QStringLiteral("/gallery/touch");
    ASSERT_TRUE(QDir().mkpath(touchFolder));
    QFile report(touchFolder + QLatin1Char('/') + param.name + QLatin1Char('_') + param.lang
        + QStringLiteral(".txt"));
    ASSERT_TRUE(report.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text));
    report.write(smallTouchAreas(window.get()).join(QLatin1Char('\n')).toUtf8());
}

// The reader's check fails on a button that shows only a picture and has no name, and
// passes it once it is named.
TEST(GalleryAccessibility, ANamelessButtonIsCaught)
{
    AccessibleTree::startReader();
    Window window;
    auto* page = new ViewController;
    window.setRootViewController(new NavigationController(page));
    window.makeKeyAndVisible();
    auto* layout = new QVBoxLayout(page->view());
    auto* icon = new QPushButton(page->view());
    icon->setIcon(QIcon(QPixmap(24, 24)));
    layout->addWidget(icon);
    ASSERT_TRUE(waitFor([&] { return icon->isVisible(); }));

    const QStringList problems = AccessibleTree::unusable(&window);
    EXPECT_TRUE(std::any_of(problems.begin(), problems.end(), [](const QString& line) {
        return line.startsWith(QStringLiteral("no name: "))
            && line.contains(QStringLiteral("QPushButton"));
    })) << problems.join(QLatin1Char('\n')).toStdString();

    icon->setAccessibleName(QStringLiteral("Send"));
    const QStringList named = AccessibleTree::unusable(&window);
    EXPECT_FALSE(std::any_of(named.begin(), named.end(), [](const QString& line) {
        return line.contains(QStringLiteral("QPushButton"));
    })) << named.join(QLatin1Char('\n')).toStdString();
}

// What the pictures' reports in build/gallery/<kind>/ list, one line per problem, each
// named by its picture; a picture without its report is a problem of its own.
QStringList reportedProblems(const QString& kind)
{
    const QString folder = TestEnvironment::buildDir() + QStringLiteral("/gallery/%1/").arg(kind);
    QStringList problems;
    for (const GalleryCase& c : allCases()) {
        QFile report(folder + c.name + QLatin1Char('_') + c.lang + QStringLiteral(".txt"));
        if (!report.open(QIODevice::ReadOnly | QIODevice::Text)) {
            problems.append(c.name + QLatin1Char(' ') + c.lang + QStringLiteral(": not drawn"));
            continue;
        }
        const QString text = QString::fromUtf8(report.readAll()).trimmed();
        for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            problems.append(c.name + QLatin1Char(' ') + c.lang + QStringLiteral(": ") + line);
    }
    return problems;
}

// Every control on every screen of the gallery can be touched within 44 x 44.
TEST(GallerySummary, DISABLED_TouchAreas)
{
    const QStringList problems = reportedProblems(QStringLiteral("touch"));
    EXPECT_TRUE(problems.isEmpty()) << problems.size() << " touch areas under 44 x 44:\n"
                                    << problems.join(QLatin1Char('\n')).toStdString();
}

// Every control on every screen of the gallery can be used with a screen reader, in both
// languages.
TEST(GallerySummary, DISABLED_Reader)
{
    const QStringList problems = reportedProblems(QStringLiteral("reader"));
    EXPECT_TRUE(problems.isEmpty()) << problems.size() << " controls a reader cannot use:\n"
                                    << problems.join(QLatin1Char('\n')).toStdString();
}

// Each area's screens on one sheet, a row per screen: its English picture beside its
// Arabic one. Run after the pictures (its own ctest entry).
TEST(GallerySummary, DISABLED_Sheets)
{
    const QString root = TestEnvironment::buildDir() + QStringLiteral("/gallery/");
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("sheets")));
    QMap<QString, QStringList> areas;
    for (const GalleryShot& shot : Gallery::shots())
        areas[shot.area].append(shot.name);
    const int width = Window::phoneWidth;
    const int height = Window::phoneHeight;
    const int gap = 12;
    const int caption = 28;
    for (auto area = areas.cbegin(); area != areas.cend(); ++area) {
        const QStringList& names = area.value();
        QImage sheet(2 * width + 3 * gap, int(names.size()) * (height + caption + gap) + gap,
            QImage::Format_RGB32);
        sheet.fill(QColor(0xE5, 0xE7, 0xEB));
        QPainter painter(&sheet);
        QFont font = painter.font();
        font.setPixelSize(16);
        font.setBold(true);
        painter.setFont(font);
        int y = gap;
        for (const QString& name : names) {
            painter.setPen(Qt::black);
            painter.drawText(QRect(gap, y, 2 * width + gap, caption), Qt::AlignVCenter, name);
            const QString languages[] = { QStringLiteral("en"), QStringLiteral("ar") };
            for (int i = 0; i < 2; ++i) {
                const QImage picture(
                    root + languages[i] + QLatin1Char('/') + name + QStringLiteral(".png"));
                const QRect place(gap + i * (width + gap), y + caption, width, height);
                if (picture.isNull())
                    painter.fillRect(place, Qt::white);
                else
                    painter.drawImage(place, picture);
            }
            y += caption + height + gap;
        }
        painter.end();
        const QString path
            = root + QStringLiteral("sheets/") + area.key() + QStringLiteral("-en-ar.png");
        EXPECT_TRUE(sheet.save(path, "PNG")) << path.toStdString();
    }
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
