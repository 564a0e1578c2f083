/*
 * Drives the sign-up form from loading its city list to the registration request and the code
 * screen that follows. The form is pushed over the login screen, fill enters everything but the
 * city, and chooseCity picks that through the popup, which needs a loaded list; the tests
 * therefore wait for the cities first. Both helpers act on whichever form the member points to, so
 * it is set anew when a test goes on with another one.
 */
#include "tests/auth/AuthFixture.h"
#include "tests/support/UserTaps.h"

#include "net/CustomAPIError.h"
#include "ui/AppColors.h"

#include "app/core/AppConstants.h"
#include "auth/SignUpViewController.h"
#include "auth/VerificationVC.h"
#include "ui/CustomButton.h"
#include "ui/CustomTextFieldView.h"
#include "ui/GenderView.h"
#include "ui/ListPickerPopup.h"
#include "ui/Localization.h"
#include "ui/PhoneView.h"

#include <QJsonDocument>
#include <QLineEdit>

namespace {

struct SignUpTest : AuthFixture {
    SignUpViewController* form = nullptr;

    void SetUp() override
    {
        AuthFixture::SetUp();
        openLogin();
        form = new SignUpViewController(AppColors::main());
        navigation()->pushViewController(form, false);
        form->view();
    }
    // Leaves the city unset, which lets a test stop at the city check. The phone has a leading
    // zero and the referral code is only blanks, to show what the request makes of them.
    void fill()
    {
        form->phoneView->phoneTextField->setText(QStringLiteral("0551234599"));
        form->fullNameTextField->setText(QStringLiteral("Noura Al-Saud"));
        form->emailTextField->setText(QStringLiteral("noura@example.com"));
        form->passwordView->textField->setText(QStringLiteral("secret1"));
        form->referralCodeTextField->setText(QStringLiteral("  "));
        form->genderView->isMale = false;
    }
    // Picks the city at row through the picker popup.
    void chooseCity(int row)
    {
        form->openCityPicker();
        // No popup is presented for an empty list; the cast then gives null and the assertion ends
        // the helper.
        auto* picker = qobject_cast<ListPickerPopup*>(form->presentedViewController());
        ASSERT_TRUE(picker);
        picker->didSelectRow(row);
        picker->applyTapped();
    }
};

} // namespace

TEST_F(SignUpTest, LoadsTheCitiesOnceAndChecksInOrder)
{
    // The list arrives some time after the view is made, so it is awaited.
    ASSERT_TRUE(waitFor([this] { return form->cities.has_value(); }));
    EXPECT_EQ(requestCount(QStringLiteral("GetCities")), 1);
    EXPECT_TRUE(lastRequest(QStringLiteral("GetCities")).header("Authorization").isEmpty());
    ASSERT_TRUE(AppConstants::shared().cities);
    auto* second = new SignUpViewController(AppColors::main());
    navigation()->pushViewController(second, false);
    second->view();
    ASSERT_TRUE(server.waitIdle());
    EXPECT_EQ(requestCount(QStringLiteral("GetCities")), 1); // the app-wide list serves
    navigation()->popViewController(false);

    // Only the first failing check is told.
    ASSERT_TRUE(UserTaps::scrollTo(form->signupButton));
    ASSERT_TRUE(UserTaps::tap(form->signupButton));
    EXPECT_EQ(nextBanner(), L("enter_field") + ' ' + L("phone_placeholder"));
    fill();
    // The city was missing on the first tap too, but the phone's message came first.
    ASSERT_TRUE(UserTaps::tap(form->signupButton));
    EXPECT_EQ(nextBanner(), L("city_placeholder"));
    EXPECT_EQ(requestCount(QStringLiteral("Users/Register")), 0);
}

TEST_F(SignUpTest, RegistersAndReplacesItselfWithTheCodeScreen)
{
    ASSERT_TRUE(waitFor([this] { return form->cities.has_value(); }));
    fill();
    // Rows count from zero: row 1 is Jeddah, and the request carries that city's id, 2, not its
    // row.
    chooseCity(1);
    EXPECT_EQ(form->cityTextField->text(), QStringLiteral("Jeddah"));
    ASSERT_TRUE(UserTaps::scrollTo(form->signupButton));
    ASSERT_TRUE(UserTaps::tap(form->signupButton));
    ASSERT_TRUE(waitFor([this] { return top<VerificationVC>() != nullptr; }));

    const DevRequest sent = lastRequest(QStringLiteral("Users/Register"));
    EXPECT_EQ(sent.method, "POST");
    EXPECT_TRUE(sent.header("Authorization").isEmpty());
    const QJsonObject expected {
        { "PhoneKey", "+966" },
        { "PhoneNumber", "551234599" },
        { "Name", "Noura Al-Saud" },
        { "Email", "noura@example.com" },
        { "CityId", 2 },
        { "Password", "secret1" },
        { "Gender", false },
        { "IsSaudi", false },
        { "IdentityNumber", "" },
        { "DateOfBirth", "" },
    };
    // Comparing the whole object also rules out extra keys: the blank referral code is left out,
    // while the empty identity number and birth date are sent as empty strings.
    EXPECT_EQ(QJsonDocument::fromJson(sent.body).object(), expected);

    // login, code screen: the form is gone from the stack.
    ASSERT_EQ(navigation()->viewControllers().size(), 2);
    EXPECT_TRUE(qobject_cast<LoginVC*>(navigation()->viewControllers().constFirst()));
    VerificationVC* code = top<VerificationVC>();
    EXPECT_TRUE(code->isComeFromSignup);
    EXPECT_EQ(code->type->shownPhone(), QStringLiteral("+966 551234599"));
    EXPECT_FALSE(AppUser::shared().isLogin()); // the session begins with the code

    // The same phone again is refused with the server's code.
    auto* again = new SignUpViewController(AppColors::main());
    navigation()->pushViewController(again, false);
    // The first form has left the stack, so fill and chooseCity must work on the new one.
    form = again;
    form->view();
    fill();
    chooseCity(0);
    ASSERT_TRUE(UserTaps::scrollTo(form->signupButton));
    ASSERT_TRUE(UserTaps::tap(form->signupButton));
    EXPECT_EQ(nextBanner(), CustomAPIError(CustomAPIError::phoneNumberAlreadyExists).message());
}

TEST_F(SignUpTest, EmptyPickerChoiceClearsTheCity)
{
    ASSERT_TRUE(waitFor([this] { return form->cities.has_value(); }));
    chooseCity(0);
    ASSERT_TRUE(form->selectedCity);
    // Applying an empty choice must clear both the selected city and its text, or the form would
    // show one thing and send another.
    form->applyCities({});
    EXPECT_FALSE(form->selectedCity);
    EXPECT_TRUE(form->cityTextField->text().isEmpty());
    // An empty list differs from nullopt, which means not loaded yet; with nothing to pick, no
    // popup may open.
    form->cities = QList<CityModel> {};
    form->openCityPicker();
    EXPECT_EQ(form->presentedViewController(), nullptr);
}
