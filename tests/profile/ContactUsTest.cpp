/*
 * Tests the contact form from its checks to the sent message, and the buttons that open a phone,
 * chat or mail channel. The fixture catches opened links in a list and restarts the analytics
 * queue, so nothing leaves the test and both can be inspected. The first tests work on the
 * validation value alone. The later ones open the screen in a tab, tap its buttons and compare the
 * server's requests, the banner and the navigation stack. Whether a user is signed in matters
 * throughout, since it decides what is prefilled and which fields are logged.
 */
#include "tests/profile/ProfileTestSupport.h"
#include "tests/support/UserTaps.h"

#include "app/Helper.h"
#include "app/core/AppConstants.h"
#include "app/core/UrlOpener.h"
#include "platform/ProductAnalytics.h"
#include "profile/ContactusVC.h"
#include "profile/core/ContactUsValidation.h"
#include "profile/core/ContactusPresenter.h"
#include "ui/AppColors.h"
#include "ui/CustomButton.h"
#include "ui/Localization.h"
#include "ui/PhoneView.h"
#include "ui/TextViewWithPlaceholder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>

namespace {
struct ContactUsTest : ProfileTest {
    QList<QUrl> opened;
    void SetUp() override
    {
        ProfileTest::SetUp();
        // Returning true reports the link as opened, so the code under test takes its success path
        // while the link is just recorded.
        UrlOpener::setHandler([this](const QUrl& url) {
            opened.append(url);
            return true;
        });
        // The instance is shared by the whole process. Resetting it first keeps events queued by
        // an earlier test out of this one.
        ProductAnalytics::mainInstance().reset();
        ProductAnalytics::mainInstance().initialize(
            QStringLiteral("0123456789abcdef0123456789abcdef"), false, 60);
    }
    void TearDown() override
    {
        // The handler captures this fixture and must not outlive it.
        UrlOpener::setHandler({});
        UrlOpener::setCellularCheck({});
        ProductAnalytics::mainInstance().reset();
        ProfileTest::TearDown();
    }
    // A form that passes the checks, as a base for changing one thing at a time. The leading zero
    // and the trailing spaces are deliberate, as the parameters built from them are compared
    // below.
    static ContactUsValidation valid()
    {
        ContactUsValidation form;
        form.phoneKey = QStringLiteral("+966");
        form.phoneNumber = QStringLiteral("0551234567");
        form.fullName = QStringLiteral("Sara");
        form.email = QStringLiteral("sara@example.com");
        form.countryRegion = QStringLiteral("SA");
        form.message = QStringLiteral("Hello  ");
        return form;
    }
    static QString failure(const ContactUsValidation& form)
    {
        const auto result = form.validate();
        // The result holds either an error or the finished parameters. An empty text here means
        // the form was accepted.
        const auto* error = std::get_if<MyValidationError>(&result);
        return error ? error->message() : QString();
    }
    static QString empty(const char* field)
    {
        return L(QStringLiteral("enter_field")) + u' ' + L(QString::fromLatin1(field));
    }
    ContactusVC* open()
    {
        openTab(4);
        auto* screen = new ContactusVC(QStringLiteral("contact_us"), AppColors::main());
        tabNavigation(4)->pushViewController(screen, false);
        settle();
        return screen;
    }
    void setSettings(const QJsonObject& settings)
    {
        // The settings go through the real metadata decoding, where they are the one element of an
        // array.
        QJsonObject meta { { "ApplicationSettings", QJsonArray { settings } } };
        AppConstants::shared().appMetaData = MetaDataModel::fromJson(meta);
        ASSERT_TRUE(AppConstants::shared().appMetaData);
    }
};
} // namespace

TEST_F(ContactUsTest, ChecksRunPhoneFirstAndBuildTheParameters)
{
    struct Case {
        const char* what;
        std::function<void(ContactUsValidation&)> change;
        QString message;
    };
    const QString invalidPhone
        = L(QStringLiteral("phone_placeholder")) + u' ' + L(QStringLiteral("field_not_valid"));
    // Apart from the first, each case spoils a single field of the valid form. The first empties
    // everything but the region and expects the phone message, which shows that the phone is
    // checked before the rest.
    const Case cases[] = {
        { "all empty",
            [](ContactUsValidation& f) {
                f = ContactUsValidation {};
                f.countryRegion = QStringLiteral("SA");
            },
            empty("phone_placeholder") },
        { "bad phone", [](ContactUsValidation& f) { f.phoneNumber = QStringLiteral("12"); },
            invalidPhone },
        { "no name", [](ContactUsValidation& f) { f.fullName = QStringLiteral("  "); },
            empty("full_name_title") },
        { "bad e-mail", [](ContactUsValidation& f) { f.email = QStringLiteral("sara@"); },
            L(QStringLiteral("email_title")) + u' ' + L(QStringLiteral("field_not_valid")) },
        { "blank message", [](ContactUsValidation& f) { f.message = QStringLiteral(" \n\t "); },
            empty("message_placeholder") },
    };
    for (const Case& c : cases) {
        ContactUsValidation form = valid();
        c.change(form);
        EXPECT_EQ(failure(form), c.message) << c.what;
    }
    // The English words read as sentences.
    EXPECT_EQ(invalidPhone, QStringLiteral("Phone number is not valid"));
    EXPECT_EQ(empty("message_placeholder"), QStringLiteral("Enter Message"));
    const auto result = valid().validate();
    const QVariantMap parameters = std::get<QVariantMap>(result);
    EXPECT_EQ(parameters.value("UserPhoneKey"), QStringLiteral("+966"));
    // The leading zero is dropped: 0551234567 becomes 551234567, to be joined with the separate
    // key +966.
    EXPECT_EQ(parameters.value("UserPhoneNumber"), QStringLiteral("551234567"));
    // Spaces count when deciding whether the message is blank, but an accepted message is sent
    // exactly as typed.
    EXPECT_EQ(parameters.value("Message"), QStringLiteral("Hello  "));
    ContactUsValidation noKey = valid();
    // A missing key is no error. The form still passes and the parameter is left out.
    noKey.phoneKey.reset();
    EXPECT_FALSE(std::get<QVariantMap>(noKey.validate()).contains("UserPhoneKey"));
}

TEST_F(ContactUsTest, EventPropertiesNameWhatDiffersFromTheUser)
{
    ContactUsValidation form = valid();
    // No user: each present value.
    QVariantMap properties = ContactusPresenter::analyticsProperties(form);
    // The region is set in the form but is not among the logged values.
    EXPECT_EQ(properties.keys(),
        QStringList({ "ContactUsEmail", "ContactUsName", "ContactUsPhoneKey",
            "ContactUsPhoneNumber", "Message" }));

    signIn(1, UserType::passenger);
    // The reference points into the signed-in user's data, so it is used while that session lasts.
    const UserModel& user = *AppUser::shared().userData();
    form.email = user.email;
    form.fullName = user.name;
    form.phoneKey = user.phoneKey;
    form.phoneNumber = user.phoneNumber;
    // Values equal to the user's own are left out, so just the message remains. Changing the
    // e-mail below brings back that one key.
    EXPECT_EQ(ContactusPresenter::analyticsProperties(form).keys(), QStringList({ "Message" }));
    form.email = QStringLiteral("other@example.com");
    EXPECT_EQ(ContactusPresenter::analyticsProperties(form).keys(),
        QStringList({ "ContactUsEmail", "Message" }));
}

TEST_F(ContactUsTest, APrefilledFormSendsLogsShowsTheToastAndCloses)
{
    signIn(1, UserType::passenger);
    ContactusVC* screen = open();
    // Name, phone and key come from the signed-in user; the test types nothing but the message.
    EXPECT_EQ(screen->fullNameTextField->text(), QStringLiteral("Sara Al-Harbi"));
    EXPECT_EQ(screen->phoneView->phoneTextField->text(), QStringLiteral("501234567"));
    EXPECT_EQ(screen->phoneView->countryCodeLLabel->text(), QStringLiteral("+966"));
    screen->messageTextView->setPlainText(QStringLiteral("Where is my receipt?"));
    ASSERT_TRUE(UserTaps::tap(screen->sendButton));
    ASSERT_TRUE(waitForRequests(QStringLiteral("ContactUs")));
    const QJsonObject body
        = QJsonDocument::fromJson(server.requestsTo(QStringLiteral("/api/ContactUs")).first().body)
              .object();
    EXPECT_EQ(body.value("UserPhoneNumber"), QStringLiteral("501234567"));
    EXPECT_EQ(body.value("UserEmail"), QStringLiteral("sara@example.com"));
    EXPECT_EQ(server.state().inbox.contactMessages(1).size(), 1);
    ASSERT_TRUE(waitForBanner());
    EXPECT_EQ(bannerBody(), L(QStringLiteral("contact_us_message_sent_successfuly")));
    // Read after the banner has shown, when the answer has been handled and the event is in the
    // queue.
    const auto events = ProductAnalytics::mainInstance().queuedEvents();
    ASSERT_FALSE(events.isEmpty());
    EXPECT_EQ(events.last().name, QStringLiteral("Feedback_Submitted"));
    EXPECT_EQ(events.last().properties.value("Message"), QStringLiteral("Where is my receipt?"));
    EXPECT_EQ(events.last().properties.value("Id"), 1);
    // The e-mail was sent to the server but is not logged, because it matches the user's own.
    EXPECT_FALSE(events.last().properties.contains("ContactUsEmail"));
    // Only the tab's root is left, so the form closed itself.
    EXPECT_EQ(tabNavigation(4)->viewControllers().size(), 1);
}

TEST_F(ContactUsTest, AFailedSendKeepsTheForm)
{
    // Opened before signing in, so the fields are not prefilled and hold what is typed here.
    ContactusVC* screen = open();
    screen->phoneView->phoneTextField->setText(QStringLiteral("0551234567"));
    screen->fullNameTextField->setText(QStringLiteral("Guest"));
    screen->emailTextField->setText(QStringLiteral("guest@example.com"));
    screen->messageTextView->setPlainText(QStringLiteral("Hi"));
    signIn(1, UserType::passenger); // the request needs a session; the form stays as typed
    // The error must be scripted before the tap, as it applies to the next ContactUs request.
    server.scriptNext(
        QStringLiteral("ContactUs"), DevServer::errorReply(400, 48, QStringLiteral("bad")));
    ASSERT_TRUE(UserTaps::tap(screen->sendButton));
    ASSERT_TRUE(waitForRequests(QStringLiteral("ContactUs")));
    ASSERT_TRUE(waitForBanner());
    EXPECT_EQ(bannerTitle(), L(QStringLiteral("Error")));
    // Unlike after a success, the screen stays on top with its text, so the user can try again.
    EXPECT_EQ(tabNavigation(4)->topViewController(), screen);
    EXPECT_EQ(screen->fullNameTextField->text(), QStringLiteral("Guest"));
}

TEST_F(ContactUsTest, ChannelButtonsOpenTheSettingsChannels)
{
    setSettings(QJsonObject { { "ContactPhone", "920000000" },
        { "ContactWhatsapp", "966500000000" }, { "ContactEmail", "help@tavro.sa" } });
    ContactusVC* screen = open();
    // Answers for the device, so the phone button does not depend on the machine running the test.
    UrlOpener::setCellularCheck([] { return true; });
    // The position of a button decides its channel: 0 is the phone, 1 the chat and 2 the mail.
    for (int tag = 0; tag < 3; ++tag)
        ASSERT_TRUE(UserTaps::tap(screen->channelButtons[tag]));
    ASSERT_EQ(opened.size(), 3);
    EXPECT_EQ(opened[0].toString(), QStringLiteral("tel:920000000"));
    EXPECT_TRUE(opened[1].toString().contains(QStringLiteral("966500000000")));
    EXPECT_EQ(opened[2].toString(), QStringLiteral("mailto:help@tavro.sa"));

    opened.clear();
    // The settings change while the screen is open and now lack an e-mail. The button must use the
    // new ones at the time of the tap and open nothing.
    setSettings(QJsonObject { { "ContactPhone", "920000000" } });
    ASSERT_TRUE(UserTaps::tap(screen->channelButtons[2]));
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(ContactUsTest, MailOpensOnlyOnePlainAddress)
{
    const struct {
        const char* address;
        // In a mailto link a question mark starts extra fields, an ampersand separates them, a
        // comma adds a recipient and %0A stands for a line break. Addresses with these are
        // refused, as are those with a space, a real line break or no @ sign.
        bool opens;
    } cases[] = { { "a@b.sa", true }, { "a@b.sa?cc=c@d.sa", false }, { "a@b.sa,c@d.sa", false },
        { "a b@c.sa", false }, { "a@b.sa%0Abcc", false }, { "a@b.sa&x=1", false },
        { "a@b.sa\n", false }, { "ab.sa", false } };
    for (const auto& c : cases) {
        opened.clear();
        Helper::sendMail(QString::fromLatin1(c.address));
        // An assertion rather than an expectation, since the first element is read right after it.
        ASSERT_EQ(opened.size(), c.opens ? 1 : 0) << c.address;
        if (c.opens) {
            EXPECT_EQ(opened[0].toString(), QStringLiteral("mailto:") + QLatin1String(c.address));
        }
    }
}
