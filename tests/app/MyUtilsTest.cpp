/*
 * Checks the status lookups, button rules and keyboard set-up of MyUtils against fixed expected
 * results. The functions take status codes as arguments but read the user type, the metadata and
 * the language from shared state, so the tests write that state first and then call them. The
 * fixture starts each test in English with AppConstants reset, and resets AppConstants and
 * KeyboardManager afterwards. Absent and foreign codes stand next to valid ones because the rules
 * do not treat them alike.
 */
#include "app/MyUtils.h"
#include "app/LanguageManager.h"
#include "app/core/AppConstants.h"
#include "auth/core/AppUser.h"
#include "platform/KeyboardManager.h"
#include "tests/support/TestDefaults.h"
#include "ui/AppColors.h"
#include "ui/Localization.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <gtest/gtest.h>

namespace {
// Typed, because a braced list in a range-for needs one element type; a bare std::nullopt beside
// std::optional<qint64>(3) would not compile.
constexpr std::optional<qint64> absent = std::nullopt;

struct MyUtilsTest : ::testing::Test {
    TestDefaults defaults;

    void SetUp() override
    {
        // Expected texts such as "Accepted" and "Done" are English, so the language is fixed
        // before a test body runs.
        defaults->set(L102Language::defaultsKey, QJsonArray { QStringLiteral("en") });
        AppConstants::shared().reset();
    }
    void TearDown() override
    {
        AppConstants::shared().reset();
        KeyboardManager::shared().reset();
    }
    // An empty type removes the stored key instead of writing a value, which gives the state of
    // having no user type at all.
    void setMode(std::optional<UserType> type)
    {
        if (type)
            AppUser::shared().setUserType(*type);
        else
            defaults->remove(AppUser::userTypeKey);
    }
    static Statuses status(qint64 id, std::optional<QString> colour)
    {
        Statuses entry;
        entry.id = id;
        entry.color = std::move(colour);
        return entry;
    }
};

const QColor fallback(0xFF, 0xCA, 0x28);
} // namespace

TEST_F(MyUtilsTest, StatusCodesAndTexts)
{
    // 1 and 6 are the ends of the valid range, and 0 and 7 lie just outside it.
    EXPECT_EQ(MyUtils::reservationStatus(1), ReservationStatus::pending);
    EXPECT_EQ(MyUtils::reservationStatus(6), ReservationStatus::ratedByPassenger);
    for (qint64 foreign : { 0, 7, -1, 9 })
        EXPECT_FALSE(MyUtils::reservationStatus(foreign)) << foreign;
    EXPECT_EQ(
        MyUtils::reservationStatusText(ReservationStatus::accepted), QStringLiteral("Accepted"));
    EXPECT_EQ(MyUtils::reservationStatusText(ReservationStatus::ratedByPassenger),
        L(QStringLiteral("reservation_status_rated_by_passenger")));
    // If a lookup hands back the key for a missing text, the comparison above would still pass,
    // both sides being the key. This line catches that case.
    EXPECT_NE(MyUtils::reservationStatusText(ReservationStatus::ratedByPassenger),
        QStringLiteral("reservation_status_rated_by_passenger"));
}

TEST_F(MyUtilsTest, StatusColourComesFromTheFirstMatchingMetadataEntry)
{
    // No metadata at all.
    EXPECT_EQ(MyUtils::statusColor(ReservationStatus::accepted), fallback);
    // Metadata without a list.
    AppConstants::shared().appMetaData = MetaDataModel {};
    EXPECT_EQ(MyUtils::statusColor(ReservationStatus::accepted), fallback);

    AppConstants::shared().appMetaData->statuses = QList<Statuses> {
        status(2, QStringLiteral("#2DAE72")),
        status(2, QStringLiteral("#000000")), // a later duplicate is not read
        status(3, std::nullopt),
        status(4, QStringLiteral("803DA0D8")),
    };
    EXPECT_EQ(MyUtils::statusColor(ReservationStatus::accepted), QColor(0x2D, 0xAE, 0x72));
    EXPECT_EQ(MyUtils::statusColor(ReservationStatus::rejected), fallback); // no colour
    // The eight digits are read alpha first and need no leading #: 80 is alpha, then come 3D, A0
    // and D8. QColor takes alpha last, so 0x80 moves to the end here.
    EXPECT_EQ(MyUtils::statusColor(ReservationStatus::canceled), QColor(0x3D, 0xA0, 0xD8, 0x80));
    EXPECT_EQ(MyUtils::statusColor(ReservationStatus::finished), fallback); // no entry
}

TEST_F(MyUtilsTest, CallAndChatButtons)
{
    using Mode = std::optional<UserType>;
    const struct {
        Mode mode;
        std::optional<qint64> trip;
        std::optional<qint64> reservation;
        bool hidden;
    } cases[] = {
        { UserType::captain, 2, 2, false }, { UserType::captain, 1, 2, false },
        { UserType::captain, absent, 2, false }, // absent trip counts as pending
        { std::nullopt, 2, 2, false }, // no user type is not passenger mode
        { UserType::passenger, 2, 2, true }, { UserType::captain, 2, 1, true },
        { UserType::captain, 2, absent, true }, // absent reservation counts as pending
        { UserType::captain, 2, 9, true }, // foreign reservation: not accepted
        { UserType::captain, 3, 2, true },
        { UserType::captain, 9, 2, true }, // foreign trip code hides
    };
    for (const auto& c : cases) {
        setMode(c.mode);
        // In the failure text -1 stands for an absent code.
        EXPECT_EQ(MyUtils::shouldHideCallAndChat(c.trip, c.reservation), c.hidden)
            << c.trip.value_or(-1) << " " << c.reservation.value_or(-1);
    }
}

TEST_F(MyUtilsTest, RateButton)
{
    const struct {
        UserType mode;
        std::optional<qint64> reservation;
        bool rated;
        bool hidden;
    } cases[] = {
        { UserType::captain, 5, false, false },
        { UserType::captain, 5, true, true },
        { UserType::passenger, 5, false, true },
        { UserType::captain, 6, false, true },
        { UserType::captain, absent, false, true },
        { UserType::captain, 9, false, true },
    };
    // An absent trip and trip code 3 must give the same result, so the trip code has no say in
    // these rows: a captain with reservation 5, not yet rated, sees the button either way.
    for (const auto& c : cases) {
        setMode(c.mode);
        for (std::optional<qint64> trip : { absent, std::optional<qint64>(3) })
            EXPECT_EQ(MyUtils::shouldHideRate(trip, c.reservation, c.rated), c.hidden)
                << c.reservation.value_or(-1) << " rated " << c.rated;
    }
}

TEST_F(MyUtilsTest, AcceptAndRejectButtons)
{
    // Reservation code 9 leaves these buttons shown, while in the call and chat table the same
    // code hides them. Trip code 9 hides the buttons in both tables.
    const struct {
        UserType mode;
        std::optional<qint64> trip;
        std::optional<qint64> reservation;
        bool hidden;
    } cases[] = {
        { UserType::captain, 1, 1, false },
        { UserType::captain, absent, absent, false },
        { UserType::captain, 1, 9, false }, // foreign reservation does not hide
        { UserType::captain, 1, 0, false },
        { UserType::captain, 9, 1, true }, // foreign trip code hides
        { UserType::captain, 2, 1, true },
        { UserType::captain, 1, 2, true },
        { UserType::captain, 1, 6, true },
        { UserType::passenger, 1, 1, true },
    };
    for (const auto& c : cases) {
        setMode(c.mode);
        EXPECT_EQ(MyUtils::shouldHideAcceptReject(c.trip, c.reservation), c.hidden)
            << c.trip.value_or(-1) << " " << c.reservation.value_or(-1);
    }
}

TEST_F(MyUtilsTest, KeyboardToolbarSettingsFollowTheLanguage)
{
    MyUtils::configureKeyboardManager();
    // A reference to the shared object, so the check after the language change reads the new title
    // through it.
    const KeyboardManager& keyboard = KeyboardManager::shared();
    EXPECT_TRUE(keyboard.toolbarUsesTextFieldTintColor());
    EXPECT_EQ(keyboard.toolbarTintColor(), AppColors::main().rgba());
    EXPECT_EQ(keyboard.toolbarBarTintColor(), AppColors::background().rgba());
    EXPECT_TRUE(keyboard.isPreviousNextHidden());
    EXPECT_EQ(
        keyboard.toolbarManageBehaviour(), KeyboardManager::ToolbarManageBehaviour::byPosition);
    EXPECT_EQ(keyboard.doneButtonTitle(), QStringLiteral("Done"));
    EXPECT_TRUE(keyboard.isPlaceholderHidden());
    EXPECT_EQ(keyboard.placeholderFontName(), QStringLiteral("Somar-regular"));
    EXPECT_EQ(keyboard.placeholderFontSize(), 16);
    EXPECT_EQ(keyboard.placeholderColor(), AppColors::slate().rgba());
    EXPECT_EQ(keyboard.placeholderButtonColor(), AppColors::navy().rgba());
    EXPECT_TRUE(keyboard.playInputClicks());

    // A language change configures the toolbar again, in the new language.
    L102Localizer::applyLayoutDirection();
    ASSERT_TRUE(LanguageManager::changeLanguage(QStringLiteral("ar")));
    EXPECT_EQ(keyboard.doneButtonTitle(), QString::fromUtf8("تم"));
    // Layout direction is application-wide and TearDown does not restore it, so a right-to-left
    // setting would reach later tests.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}
