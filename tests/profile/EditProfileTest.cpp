/*
 * Tests the profile form from its validation rules to the request it sends and the user record it
 * leaves behind. The first test calls the validation model alone. The others push the screen onto
 * tab 3's navigation stack, act on it by taps or direct calls, wait for the request at the
 * scripted server, and then compare the body, the shared user and the posted notifications. A
 * scripted reply has to be queued before the action that triggers its request, and a body can be
 * read only once a request has been recorded.
 */
#include "tests/profile/ProfileTestSupport.h"

#include "app/core/AppConstants.h"
#include "platform/NotificationCenter.h"
#include "platform/uikit/AlertController.h"
#include "profile/EditProfilePresenter.h"
#include "profile/EditProfileVC.h"
#include "profile/EditProfileValidationModel.h"
#include "tests/support/FakeImagePicker.h"
#include "tests/support/TimeZoneGuard.h"
#include "tests/support/UserTaps.h"
#include "ui/AppColors.h"
#include "ui/CustomButton.h"
#include "ui/DatePicker.h"
#include "ui/DesignableUITextField.h"
#include "ui/GenderView.h"
#include "ui/ImageView.h"
#include "ui/ListPickerPopup.h"
#include "ui/Localization.h"
#include "ui/PhoneView.h"
#include "ui/PickerWheel.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <ctime>

namespace {
// The fixture collects notification names in posting order, so a test can check which ones went
// out, in what sequence, and that a failed save posts none of them.
struct EditProfileTest : ProfileTest {
    NavigationController* nav = nullptr;
    QStringList posted;
    QObject observer;
    void SetUp() override
    {
        ProfileTest::SetUp();
        signIn(1, UserType::passenger);
        openTab(3);
        nav = tabNavigation(3);
        // Registration comes last, so nothing posted while signing in or opening the tab lands in
        // the list. The lambda copies the name pointer, which stays valid after the loop because
        // it points to a string literal.
        for (const char* name : { "ProfileDataUpdate", "ProfileImageUpdate",
                 "userDidUpdateNameNotification", "userDidUpdatePhotoNotification" })
            NotificationCenter::shared().addObserver(&observer, QString::fromLatin1(name),
                [this, name](const Notification&) { posted << QString::fromLatin1(name); });
    }
    // The screen goes on top of the tab's root, so the stack holds two controllers until a
    // successful save removes one.
    EditProfileVC* open()
    {
        auto* screen = new EditProfileVC(QStringLiteral("edit_profile"), AppColors::main());
        nav->pushViewController(screen, false);
        settle();
        return screen;
    }
    // A baseline that passes every check once a city is supplied, so a case needs to spoil only
    // what it tests. The leading zero of the phone number and the spaces around the name matter:
    // the first test expects the zero to be dropped and the spaces to be kept.
    static EditProfileValidationModel valid()
    {
        EditProfileValidationModel form;
        form.phoneKey = QStringLiteral("+966");
        form.phoneNumber = QStringLiteral("0551234567");
        form.fullName = QStringLiteral(" Sara ");
        form.email = QStringLiteral("sara@example.com");
        form.countryRegion = QStringLiteral("SA");
        return form;
    }
    // Takes the route without its /api/ prefix. At least one request to it must have arrived,
    // because last() may not be called on an empty list. A body that is not a JSON object comes
    // back as an empty object, so the value checks then fail.
    QJsonObject lastBody(const char* route) const
    {
        return QJsonDocument::fromJson(
            server.requestsTo(QStringLiteral("/api/") + QLatin1String(route)).last().body)
            .object();
    }
    static QImage photo()
    {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        return image;
    }
};
} // namespace

TEST_F(EditProfileTest, ChecksRunInOrderAndTheBodyKeepsWhatWasTyped)
{
    // The result is a variant of error or request body. get_if gives null when it holds the body,
    // so an empty string here means that the form passed.
    const auto message = [](const EditProfileValidationModel& form, std::optional<qint64> city) {
        const auto result = form.validate(city, std::nullopt);
        const auto* error = std::get_if<MyValidationError>(&result);
        return error ? error->message() : QString();
    };
    const QString enter = L(QStringLiteral("enter_field")) + u' ';
    struct Case {
        const char* what;
        std::function<void(EditProfileValidationModel&)> change;
        std::optional<qint64> city;
        QString expected;
    };
    // Only the first failure is reported, in the order phone missing, phone invalid, name, e-mail,
    // city. The empty form breaks several rules yet names the phone, and the form lacking both
    // name and e-mail names the name. Cases about other fields pass city 1, so the missing city
    // cannot be the cause.
    const Case cases[] = {
        { "all empty", [](auto& f) { f = EditProfileValidationModel {}; }, std::nullopt,
            enter + L(QStringLiteral("phone_placeholder")) },
        { "bad phone", [](auto& f) { f.phoneNumber = QStringLiteral("0051"); }, 1,
            L(QStringLiteral("phone_placeholder")) + u' ' + L(QStringLiteral("field_not_valid")) },
        { "no name, no e-mail",
            [](auto& f) {
                f.fullName = QString();
                f.email.reset();
            },
            1, enter + L(QStringLiteral("full_name_title")) },
        { "bad e-mail", [](auto& f) { f.email = QStringLiteral("x@y"); }, 1,
            L(QStringLiteral("email_title")) + u' ' + L(QStringLiteral("field_not_valid")) },
        { "no city", [](auto&) {}, std::nullopt, L(QStringLiteral("city_placeholder")) },
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh form, so one case's change cannot leak into the next.
        EditProfileValidationModel form = valid();
        c.change(form);
        EXPECT_EQ(message(form, c.city), c.expected) << c.what;
    }
    const auto result = valid().validate(3, QDate(1990, 5, 20));
    // std::get throws if validation returned an error, so the checks below run only on a real
    // body. The number 0551234567 becomes 551234567, while the name keeps both its spaces.
    const QVariantMap body = std::get<QVariantMap>(result);
    EXPECT_EQ(body.value("Name"), QStringLiteral(" Sara "));
    EXPECT_EQ(body.value("PhoneNumber"), QStringLiteral("551234567"));
    EXPECT_EQ(body.value("PhoneKey"), QStringLiteral("+966"));
    EXPECT_EQ(body.value("DateOfBirth"), QStringLiteral("1990-05-20"));
    EXPECT_EQ(body.value("Gender"), true);
    // Without a birth date the key is left out altogether, not sent as an empty value.
    EXPECT_FALSE(std::get<QVariantMap>(valid().validate(3, std::nullopt)).contains("DateOfBirth"));
}

TEST_F(EditProfileTest, FillsTheFormAndKeepsTheBirthDayInEveryTimeZone)
{
    // Los Angeles is west of UTC, which exposes a date that passes through UTC: midnight UTC on 20
    // May 1990 is 17:00 on 19 May there. The guard sits in an optional so that it can be ended as
    // soon as the request body has been read.
    std::optional<TimeZoneGuard> zone;
    zone.emplace("America/Los_Angeles");
    // With no stored phone key the screen is expected to fall back to +966. Gender is set to false
    // because the form's own default is true, so a stored value that was ignored would show.
    AppUser::shared().updateUserData([](UserModel& user) {
        user.phoneKey.reset();
        user.gender = false;
        user.dateOfBirth = QStringLiteral("1990-05-20T00:00:00");
    });
    EditProfileVC* screen = open();
    // The city field is filled by name from the fetched list, so its text is checked only after
    // this request.
    ASSERT_TRUE(waitForRequests(QStringLiteral("GetCities")));
    EXPECT_EQ(screen->phoneView->countryCodeLLabel->text(), QStringLiteral("+966"));
    EXPECT_FALSE(screen->phoneView->phoneTextField->isEnabled());
    EXPECT_FALSE(screen->genderView->isMale);
    EXPECT_EQ(screen->birthdateTextField->text(), QStringLiteral("1990-05-20"));
    EXPECT_EQ(screen->cityTextField->text(), QStringLiteral("Riyadh"));
    EXPECT_TRUE(screen->cityTextField->isReadOnly());

    // Only the name is edited. The date, gender and city in the body must therefore come unchanged
    // from what the form was filled with.
    screen->fullNameTextField->setText(QStringLiteral("Sara H."));
    ASSERT_TRUE(UserTaps::tap(screen->editProfileButton));
    ASSERT_TRUE(waitForRequests(QStringLiteral("updateProfile")));
    const QJsonObject body = lastBody("updateProfile");
    zone.reset();
    EXPECT_EQ(body.value("DateOfBirth"), QStringLiteral("1990-05-20"));
    EXPECT_EQ(body.value("Gender"), false);
    EXPECT_EQ(body.value("CityId"), 1);
    EXPECT_EQ(AppUser::shared().userData()->name, QStringLiteral("Sara H."));
    // The exact list also proves that a save without a new photo posts neither photo notification.
    EXPECT_EQ(posted, QStringList({ "ProfileDataUpdate", "userDidUpdateNameNotification" }));
    settle();
    // Back to one controller: a successful save closes the form. The single GetCities request
    // shows that saving did not fetch the list again.
    EXPECT_EQ(nav->viewControllers().size(), 1);
    EXPECT_EQ(requestCount(QStringLiteral("GetCities")), 1);
}

// The birth date is chosen on the app's wheels, never typed.
TEST_F(EditProfileTest, TheBirthDateIsChosenOnWheelsUpToToday)
{
    AppUser::shared().updateUserData(
        [](UserModel& user) { user.dateOfBirth = QStringLiteral("1990-05-20T00:00:00"); });
    EditProfileVC* screen = open();
    ASSERT_TRUE(waitForRequests(QStringLiteral("GetCities")));
    // The wheels exist as soon as the screen is open but stay hidden until the date field is
    // tapped.
    DatePicker* wheels = screen->birthDatePicker;
    ASSERT_TRUE(wheels);
    EXPECT_FALSE(wheels->isVisible());
    ASSERT_TRUE(UserTaps::tap(screen->birthdateTextField));
    settle();
    ASSERT_TRUE(wheels->isVisible());
    EXPECT_EQ(wheels->mode(), DatePicker::Mode::date);
    EXPECT_EQ(wheels->date(), QDate(1990, 5, 20));
    EXPECT_EQ(wheels->maximumDate(), QDate::currentDate());
    // English reads month, day, year: a tap on the row below the day band takes the 21st.
    PickerWheel* day = wheels->wheels().at(1);
    ASSERT_TRUE(
        UserTaps::tapAt(day, QPoint(day->width() / 2, day->height() / 2 + PickerWheel::rowHeight)));
    EXPECT_EQ(wheels->date(), QDate(1990, 5, 21));
    // Up to here only the wheels hold the new day. Return closes them, and the field must then
    // show the 21st.
    QTest::keyClick(wheels, Qt::Key_Return);
    settle();
    EXPECT_FALSE(wheels->isVisible());
    EXPECT_EQ(screen->birthdateTextField->text(), QStringLiteral("1990-05-21"));
}

TEST_F(EditProfileTest, TheCityPickerNamesCitiesByDirection)
{
    // Arabic is set before the screen opens, so the list names are expected in Arabic from the
    // start.
    setLanguage(true);
    EditProfileVC* screen = open();
    ASSERT_TRUE(waitForRequests(QStringLiteral("GetCities")));
    screen->showCityPicker();
    auto* picker = qobject_cast<ListPickerPopup*>(screen->presentedViewController());
    ASSERT_TRUE(picker);
    // This has to stop the test when it fails, since the next line reads index 1.
    ASSERT_GE(picker->config->items.size(), 2);
    EXPECT_EQ(picker->config->items[1].name(), QString::fromUtf8("جدة"));
    // Choosing takes two steps, the row and then Apply. Row 1 is the second city, whose id is 2,
    // so index and id must not be mixed up.
    picker->didSelectRow(1);
    picker->applyTapped();
    settle();
    EXPECT_EQ(screen->cityTextField->text(), QString::fromUtf8("جدة"));
    EXPECT_EQ(screen->presenter->city()->id(), 2);

    // Both the shared list and the presenter's own copy are emptied, so neither can supply cities.
    // With nothing to choose from, no popup may appear.
    AppConstants::shared().cities = QList<CityModel> {};
    screen->presenter->cities.clear();
    screen->showCityPicker();
    EXPECT_FALSE(screen->presentedViewController());
}

TEST_F(EditProfileTest, ErrorsKeepTheFormAndTheStoredUser)
{
    EditProfileVC* screen = open();
    ASSERT_TRUE(waitForRequests(QStringLiteral("GetCities")));
    server.scriptNext(QStringLiteral("updateProfile"), DevServer::errorReply(400, 13));
    screen->fullNameTextField->setText(QStringLiteral("Changed"));
    ASSERT_TRUE(UserTaps::tap(screen->editProfileButton));
    ASSERT_TRUE(waitForRequests(QStringLiteral("updateProfile")));
    // The failure shows up as a banner, so the checks that nothing changed wait for it. Run
    // earlier, they could pass before the error had been handled.
    ASSERT_TRUE(waitForBanner());
    EXPECT_EQ(bannerTitle(), L(QStringLiteral("Error")));
    EXPECT_EQ(nav->topViewController(), screen);
    EXPECT_EQ(AppUser::shared().userData()->name, QStringLiteral("Sara Al-Harbi"));
    EXPECT_TRUE(posted.isEmpty());
}

TEST_F(EditProfileTest, APickedPhotoUploadsAtOnceAndTheFormStays)
{
    EditProfileVC* screen = open();
    // Text typed but not saved would be lost if the upload reloaded or closed the form.
    screen->fullNameTextField->setText(QStringLiteral("Unsaved"));
    // Calls the picker's result handler directly. The save button is never tapped, so the upload
    // must start from the selection alone.
    screen->didSelect(photo(), {}, UploadImageType::profile);
    ASSERT_TRUE(waitForRequests(QStringLiteral("changeUserPhoto")));
    const QString sent = lastBody("changeUserPhoto").value("ProfilePhoto").toString();
    // The image travels as base64 text broken by CRLF, with 64 characters on the first line.
    // fromBase64 skips characters outside its alphabet by default, so the breaks need not be
    // removed before decoding below.
    const QStringList lines = sent.split(QStringLiteral("\r\n"));
    EXPECT_GT(lines.size(), 1);
    EXPECT_EQ(lines.first().size(), 64);
    QImage back;
    EXPECT_TRUE(back.loadFromData(QByteArray::fromBase64(sent.toLatin1()), "PNG"));
    EXPECT_EQ(posted, QStringList({ "ProfileImageUpdate", "userDidUpdatePhotoNotification" }));
    // Stops the test on an empty optional, which the next check dereferences.
    ASSERT_TRUE(AppUser::shared().userData()->profilePhoto);
    EXPECT_TRUE(
        AppUser::shared().userData()->profilePhoto->contains(QStringLiteral("/files/profile/")));
    EXPECT_EQ(nav->topViewController(), screen);
    EXPECT_EQ(screen->fullNameTextField->text(), QStringLiteral("Unsaved"));
}

TEST_F(EditProfileTest, ARefusedPhotoShowsTheStoredOneAgainAndCancellingSendsNothing)
{
    EditProfileVC* screen = open();
    // QImage shares its pixels until one copy changes, so this one keeps the old picture whatever
    // the view shows later, and == compares the contents.
    const QImage before = screen->profileImageView->image();
    server.scriptNext(QStringLiteral("changeUserPhoto"), DevServer::errorReply(400, 12));
    screen->didSelect(photo(), {}, UploadImageType::profile);
    ASSERT_TRUE(waitForRequests(QStringLiteral("changeUserPhoto")));
    ASSERT_TRUE(waitForBanner());
    EXPECT_EQ(screen->profileImageView->image(), before);

    FakeImagePicker fake;
    screen->pickPhoto();
    auto* sheet = qobject_cast<AlertController*>(screen->presentedViewController());
    ASSERT_TRUE(sheet);
    sheet->triggerAction(2);
    settle();
    fake.cancel();
    settle();
    // Waiting for the server to go idle gives an unwanted upload time to arrive. The count of one
    // below is the refused upload from above, so cancelling added none.
    ASSERT_TRUE(server.waitIdle());
    EXPECT_EQ(requestCount(QStringLiteral("changeUserPhoto")), 1);
}
