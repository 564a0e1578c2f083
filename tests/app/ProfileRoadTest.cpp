// The account's road: a new account from the sign-up link, its profile edited and kept
// over a relaunch, the language switched by a tap on the language's name, and the account
// deleted.
#include "tests/app/AccountRoadFixture.h"

#include "auth/LoginVC.h"
#include "auth/SignUpViewController.h"
#include "auth/VerificationTextFieldsView.h"
#include "auth/VerificationVC.h"
#include "home/LeftNavView.h"
#include "home/PassengerHomeVC.h"
#include "platform/uikit/NavigationBar.h"
#include "platform/uikit/NavigationItem.h"
#include "platform/uikit/NotificationBanner.h"
#include "profile/EditProfileVC.h"
#include "profile/LanguagePopupVC.h"
#include "profile/NotificationsVC.h"
#include "profile/PersonalProfileVC.h"
#include "profile/ProfileTabVC.h"
#include "ui/BannerQueue.h"
#include "ui/CustomButton.h"
#include "ui/CustomTextFieldView.h"
#include "ui/DesignableUITextField.h"
#include "ui/ElidedLabel.h"
#include "ui/GenderView.h"
#include "ui/ListPickerPopup.h"
#include "ui/Localization.h"
#include "ui/PhoneView.h"

#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

struct ProfileRoadTest : AccountRoadFixture {
    // Scrolls the form so that widget is in view, as a finger would.
    static bool reveal(QWidget* widget) { return scrollIntoSight(widget, 24); }
    bool tapIn(QWidget* widget)
    {
        const bool tapped = scrollAndTap(widget, 24);
        return nothingInFlight() && tapped;
    }
    // Taps what shows text on the top-most screen, scrolled into view first.
    bool tapShown(const QString& text)
    {
        if (!nothingInFlight())
            return false;
        QWidget* shown = UserTaps::findByText(top() ? top()->view() : window(), text);
        if (!shown) {
            ADD_FAILURE() << "nothing shows " << text.toStdString();
            return false;
        }
        return tapIn(shown);
    }
    bool typeIn(QWidget* field, const QString& text) { return reveal(field) && type(field, text); }
    // The rows of the screen's menu.
    QAbstractItemView* menu() const
    {
        return top() ? top()->view()->findChild<QAbstractItemView*>() : nullptr;
    }
    // The box around the dark pixels a widget draws; empty when it draws none.
    static QRect inkOf(QWidget* widget)
    {
        const QImage picture = widget->grab().toImage();
        QRect ink;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb pixel = picture.pixel(x, y);
                if (qAlpha(pixel) > 128 && qGray(pixel) < 128)
                    ink |= QRect(x, y, 1, 1);
            }
        }
        return ink;
    }
};

const QString longName = QString(QStringLiteral("Noura")).leftJustified(300, u'a');

} // namespace

TEST_F(ProfileRoadTest, ANewAccountIsEditedKeptSwitchedToArabicAndDeleted)
{
    launchApp();
    auto* login = waitForTop<LoginVC>();
    ASSERT_TRUE(login);

    // Sign-up from the login screen's link.
    ASSERT_TRUE(tapIn(login->signupLabel));
    auto* form = waitForTop<SignUpViewController>();
    ASSERT_TRUE(form);
    // Its back arrow is drawn whole inside its button.
    const QRect arrow = inkOf(form->backButton);
    ASSERT_FALSE(arrow.isEmpty());
    EXPECT_GT(arrow.top(), 0);
    EXPECT_LT(arrow.bottom(), form->backButton->height() - 1);
    // The bars' whole chevron, both of its strokes, not a sliver of one.
    EXPECT_GE(arrow.height(), 12);
    EXPECT_GE(arrow.width() * 3, arrow.height());
    ASSERT_TRUE(typeIn(form->phoneView->phoneTextField, QStringLiteral("551234599")));
    ASSERT_TRUE(typeIn(form->fullNameTextField, QStringLiteral("Noura Al-Saud")));
    ASSERT_TRUE(typeIn(form->emailTextField, QStringLiteral("noura@example.com")));
    ASSERT_TRUE(typeIn(form->passwordView->textField, QStringLiteral("secret1")));
    ASSERT_TRUE(tapIn(form->cityTextField));
    auto* cities = waitForTop<ListPickerPopup>();
    ASSERT_TRUE(cities);
    ASSERT_TRUE(tapRow(cities->sortTableView, QStringLiteral("Jeddah")));
    ASSERT_TRUE(tapShown(L(QStringLiteral("ok"))));
    ASSERT_EQ(waitForTop<SignUpViewController>(), form);
    ASSERT_TRUE(tapShown(L(QStringLiteral("Female"))));
    ASSERT_TRUE(tapShown(L(QStringLiteral("signup_button_title"))));

    // The code screen: its close button has a name and stays off the title.
    auto* code = waitForTop<VerificationVC>();
    ASSERT_TRUE(code);
    NavigationBar* bar = code->navigationController()->navigationBar();
    QAbstractButton* close = bar->buttonFor(code->navigationItem()->leftBarButtonItems().value(0));
    ASSERT_TRUE(close);
    EXPECT_EQ(close->accessibleName(), L(QStringLiteral("close")));
    const QRect closeArea(close->mapTo(window(), QPoint()), close->size());
    const QRect titleArea(
        code->fillCodeLabel->mapTo(window(), QPoint()), code->fillCodeLabel->size());
    EXPECT_FALSE(closeArea.intersects(titleArea));
    const QList<QLineEdit*> digits { code->verficationView->textField1,
        code->verficationView->textField2, code->verficationView->textField3,
        code->verficationView->textField4 };
    for (int i = 0; i < digits.size(); ++i)
        ASSERT_TRUE(typeIn(digits.at(i), QString::number(i + 1))); // the demo code, 1234
    if (qobject_cast<VerificationVC*>(top()) == code) {
        ASSERT_TRUE(tapIn(code->submitButton));
    }
    ASSERT_TRUE(waitFor([&] { return qobject_cast<TabBarController*>(root()); }, 10000));
    nothingInFlight();
    const std::optional<DevUser> noura
        = server.state().accounts.userByPhone(QStringLiteral("551234599"));
    ASSERT_TRUE(noura);

    // What the server pushes to the new phone is listed among its notifications.
    ASSERT_TRUE(
        waitFor([&] { return !server.state().notifications.deviceTokens(noura->id).isEmpty(); }));
    const QString pushed = QStringLiteral("You have a new message from Tavro.");
    ASSERT_EQ(server.services().pushTo(server.state().notifications.deviceTokens(noura->id),
                  { { "NotificationType", "1" } }),
        1);
    // Its banner comes down over the bar's bell; the user waits until it has gone up again.
    ASSERT_TRUE(waitFor([] { return NotificationBanner::current(); }));
    ASSERT_TRUE(passUntil([] { return !NotificationBanner::current(); }));
    ASSERT_TRUE(UserTaps::tapText(window(), L(QStringLiteral("notifications"))));
    ASSERT_TRUE(waitForTop<NotificationsVC>());
    EXPECT_TRUE(waitFor([&] { return UserTaps::findByText(top()->view(), pushed); }));
    ASSERT_TRUE(UserTaps::tap(top()->navigationController()->navigationBar()->backButton()));
    ASSERT_TRUE(waitFor([&] { return !qobject_cast<NotificationsVC*>(top()); }));
    nothingInFlight();

    // Edit profile: a 300-character name, kept as typed.
    ASSERT_TRUE(tapTab(L(QStringLiteral("profile_tab"))));
    ASSERT_TRUE(tapRow(menu(), L(QStringLiteral("my_profile"))));
    ASSERT_TRUE(waitForTop<PersonalProfileVC>());
    ASSERT_TRUE(tapRow(menu(), L(QStringLiteral("edit_profile"))));
    auto* edit = waitForTop<EditProfileVC>();
    ASSERT_TRUE(edit);
    EXPECT_GT(GenderView::borderWidth(edit->genderView->femaleButton), 0);
    EXPECT_EQ(GenderView::borderWidth(edit->genderView->maleButton), 0);
    EXPECT_EQ(
        edit->phoneView->phoneNumberTitleLabel->text(), L(QStringLiteral("phone_number_title")));
    EXPECT_EQ(edit->genderView->titleLabel->text(), L(QStringLiteral("gender_title")));
    EXPECT_TRUE(edit->phoneView->phoneNumberTitleLabel->isVisibleTo(edit->view()));
    for (QWidget* field : std::initializer_list<QWidget*> { edit->emailTextField,
             edit->cityTextField, edit->birthdateTextField, edit->phoneView->phoneTextField })
        EXPECT_EQ(field->font(), edit->fullNameTextField->font());
    reveal(edit->fullNameTextField);
    ASSERT_TRUE(UserTaps::tap(edit->fullNameTextField));
    edit->fullNameTextField->selectAll();
    QTest::keyClicks(edit->fullNameTextField, longName);
    ASSERT_EQ(edit->fullNameTextField->text(), longName);
    ASSERT_TRUE(tapShown(L(QStringLiteral("edit_profile_button_title"))));
    ASSERT_TRUE(waitFor([&] {
        return server.state().accounts.user(noura->id)->profile.value("Name") == longName;
    }));
    ASSERT_TRUE(waitFor([&] { return !qobject_cast<EditProfileVC*>(top()); }));

    // Kept over a relaunch, and the long name stays inside the window.
    relaunch();
    ASSERT_TRUE(qobject_cast<TabBarController*>(root()));
    // On the home's bar as on the profile tab.
    auto* home = waitForTop<PassengerHomeVC>();
    ASSERT_TRUE(home && home->welcomeView());
    auto* welcome = qobject_cast<ElidedLabel*>(home->welcomeView()->usernameLabel());
    ASSERT_TRUE(welcome);
    EXPECT_EQ(welcome->text(), longName);
    EXPECT_TRUE(welcome->shownText().endsWith(QChar(0x2026)));
    EXPECT_LE(welcome->mapTo(window(), QPoint(welcome->width(), 0)).x(), window()->width());
    ASSERT_TRUE(tapTab(L(QStringLiteral("profile_tab"))));
    auto* profile = qobject_cast<ProfileTabVC*>(top());
    ASSERT_TRUE(profile);
    auto* name = qobject_cast<ElidedLabel*>(profile->userNameLabel.data());
    ASSERT_TRUE(name);
    EXPECT_EQ(name->text(), longName);
    EXPECT_TRUE(name->shownText().endsWith(QChar(0x2026)));
    EXPECT_LE(name->mapTo(window(), QPoint(name->width(), 0)).x(), window()->width());
    ASSERT_TRUE(tapRow(menu(), L(QStringLiteral("my_profile"))));
    ASSERT_TRUE(tapRow(menu(), L(QStringLiteral("edit_profile"))));
    edit = waitForTop<EditProfileVC>();
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->fullNameTextField->text(), longName);
    EXPECT_GT(GenderView::borderWidth(edit->genderView->femaleButton), 0);

    // Back to the tabs with the bar's back button, then Arabic, by a tap on its name in
    // the language sheet.
    for (int back = 0; back < 2; ++back) {
        ASSERT_TRUE(UserTaps::tap(top()->navigationController()->navigationBar()->backButton()));
        nothingInFlight();
    }
    ASSERT_TRUE(waitFor([&] { return qobject_cast<ProfileTabVC*>(top()); }));
    ASSERT_TRUE(tapTab(L(QStringLiteral("more_tab"))));
    ASSERT_TRUE(tapRow(menu(), L(QStringLiteral("language_settings"))));
    auto* languages = waitForTop<LanguagePopupVC>();
    ASSERT_TRUE(languages);
    ASSERT_TRUE(tapShown(QString::fromUtf8("اللغة العربية")));
    ASSERT_TRUE(waitFor([] { return QGuiApplication::layoutDirection() == Qt::RightToLeft; }));
    ASSERT_TRUE(waitFor([&] { return qobject_cast<TabBarController*>(root()); }));
    nothingInFlight();

    // The account deleted after its one confirmation: the login screen, no message.
    ASSERT_TRUE(tapTab(L(QStringLiteral("profile_tab"))));
    ASSERT_TRUE(tapRow(menu(), L(QStringLiteral("delete_account"))));
    ASSERT_TRUE(
        waitFor([&] { return UserTaps::findByText(top()->view(), L(QStringLiteral("Confirm"))); }));
    ASSERT_TRUE(tapText(L(QStringLiteral("Confirm"))));
    ASSERT_TRUE(waitFor([&] { return qobject_cast<LoginVC*>(top()); }));
    EXPECT_EQ(server.state().accounts.user(noura->id)->profile.value("IsDeleted"), true);
    EXPECT_FALSE(
        KeychainStore::shared().read(QStringLiteral("Device_Id"), QStringLiteral("user_token")));
    EXPECT_EQ(BannerQueue::shared().current(), nullptr);
}
