// The passenger's tourism roads through the whole app, from launch with the Secret Service
// keychain and the push service, every step a tap on what the screen shows: a tour booked
// from the areas screen and found again after a relaunch with its price, guide and car;
// the AI planner opened from the areas screen's banner, asked a question on its own page,
// its own link followed, and its trips found again after the app and its web profile quit.
#include "tests/support/AccessibleTree.h"
#include "tests/support/shell/AppDelegateFixture.h"
#include "tests/support/shell/RoadKit.h"

#include "maps/AddTripMapViewController.h"
#include "maps/ChooseLocationPopup.h"
#include "platform/SecretServiceKeychain.h"
#include "platform/uikit/Animations.h"
#include "platform/uikit/DocumentPicker.h"
#include "platform/uikit/NavigationBar.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/TabBarController.h"
#include "platform/uikit/WebView.h"
#include "tests/support/FakeLocationBackend.h"
#include "tests/support/PageTaps.h"
#include "tests/support/PrivateKeyring.h"
#include "tests/support/UserTaps.h"
#include "tourism/AddEditTourGuideVC.h"
#include "tourism/TermsView.h"
#include "tourism/TourDateTimeSeatVC.h"
#include "tourism/TourGuideProfileVC.h"
#include "tourism/VeltoAiWebVC.h"
#include "trips/PassengerTripTableViewCell.h"
#include "trips/TourGuideView.h"
#include "ui/BannerQueue.h"
#include "ui/KVXCheckBox.h"
#include "ui/ListPickerPopup.h"
#include "ui/MessageBannerView.h"
#include "ui/ReadMoreLabel.h"

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QFile>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTableView>
#include <QTemporaryDir>
#include <algorithm>

namespace {

const QString plannerKey = QStringLiteral("abcd1234.0123456789abcdef0123456789abcdef");

struct TourismRoadTest : RoadKit<AppDelegateFixture> {
    FakeLocationBackend location;

    void SetUp() override
    {
        AppDelegateFixture::SetUp();
        ASSERT_TRUE(useRealKeychain());
        countPushClients();
        defaults->set(QStringLiteral("sliderKey"), true); // tutorials already seen
        useMapServices();
        // The booking's one-hour rule runs on the app's clock, the server's on its own.
        clock.setCurrentDateTime(QDateTime::currentDateTimeUtc());
        location.services = true;
        location.status = LocationBackend::authorizedWhenInUse;
        AppConfig config = AppConfig::current();
        config.set(
            AppConfig::aiPlannerUrl, server.origin() + QStringLiteral("/__services/planner"));
        config.set(AppConfig::aiPlannerKey, plannerKey);
        AppConfig::setCurrent(config);
        // Sara's session as a sign-in leaves it, in the real keychain.
        TestSession::storeSession(server, 1, UserType::passenger);
    }

    // Launch to the passenger's tabs, with the push service registered.
    void start()
    {
        const int registered = pushClients;
        delegate->ensureWindow();
        ASSERT_TRUE(launchOntoTabs());
        ASSERT_TRUE(waitFor([&] { return pushClients > registered; }))
            << "the push service got no registration";
    }

    // The app quits and starts again: the keychain, defaults and server stay.
    void relaunch()
    {
        restartApp();
        start();
    }

    QString shownTexts() const
    {
        QStringList texts;
        for (QWidget* w : window()->findChildren<QWidget*>()) {
            if (!w->isVisible())
                continue;
            if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->text().isEmpty())
                texts << QStringLiteral("[%1]").arg(b->text());
            else if (auto* l = qobject_cast<QLabel*>(w); l && !l->text().isEmpty())
                texts << l->text();
        }
        return texts.join(QStringLiteral(" | "));
    }

    // The control showing text where a finger would tap it: enabled, and at its centre
    // nothing of another screen; what lies over it there (a button drawn over its label)
    // takes the tap, as it would on the phone.
    QWidget* shown(const QString& text) const
    {
        QWidget* top = window();
        QList<QWidget*> candidates { top };
        candidates += top->findChildren<QWidget*>();
        // A control (a button, a field showing its hint) before a title that reads the same.
        std::stable_partition(candidates.begin(), candidates.end(), [](QWidget* w) {
            return qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w);
        });
        QWidget* covered = nullptr;
        for (QWidget* widget : candidates) {
            if (UserTaps::findByText(widget, text) != widget)
                continue;
            // A button that shows it but is not enabled yet: wait for it, not its title.
            if (!widget->isEnabled()) {
                if (qobject_cast<QAbstractButton*>(widget))
                    return nullptr;
                continue;
            }
            QWidget* under = top->childAt(widget->mapTo(top, widget->rect().center()));
            if (under && (under == widget || widget->isAncestorOf(under)))
                return widget;
            // Covered by a part of its own view (a button over its label), not by an overlay
            // of the window (a loader) or another screen.
            if (!covered && under && under->isEnabled() && under != top
                && under->parentWidget() != top && sharesView(widget, under))
                covered = widget;
        }
        return covered;
    }
    // Whether a and b lie in one view of a screen, below the window's own children.
    bool sharesView(QWidget* a, QWidget* b) const
    {
        for (QWidget* w = a->parentWidget(); w && w != window(); w = w->parentWidget()) {
            if (w->isAncestorOf(b) && w->parentWidget() != window()
                && !qobject_cast<ViewController*>(w))
                return true;
            if (qobject_cast<ViewController*>(w))
                return false;
        }
        return false;
    }
    // Waits for a control showing text, then taps it at its centre through the window.
    bool tap(const QString& text)
    {
        QWidget* target = nullptr;
        if (!waitFor([&] { return (target = shown(text)) != nullptr; }, 5000)) {
            ADD_FAILURE() << "nothing shows \"" << qPrintable(text)
                          << "\" enabled; the screen shows: " << qPrintable(shownTexts());
            return false;
        }
        // The finger goes where the control rests once what slides in has stopped.
        if (!Animations::settled()) {
            (void)waitFor(&Animations::settled, 3000);
            drainEvents();
            if (QWidget* settled = shown(text))
                target = settled;
        }
        return UserTaps::tapAt(window(), target->mapTo(window(), target->rect().center()));
    }
    bool shows(const QString& text) const
    {
        return waitFor([&] { return shown(text) != nullptr; }, 5000);
    }

    template <typename T> T* visible() const
    {
        for (T* screen : window()->findChildren<T*>()) {
            if (screen->isVisible())
                return screen;
        }
        return nullptr;
    }

    // Taps tomorrow in the calendar: the first cell after today's that shows its day.
    bool tapTomorrow(QCalendarWidget* calendar)
    {
        auto* table = calendar->findChild<QTableView*>();
        if (!table)
            return false;
        const QDate today = clock.currentDateTime().toLocalTime().date();
        const QString todayText = QString::number(today.day());
        const QString tomorrowText = QString::number(today.addDays(1).day());
        QAbstractItemModel* model = table->model();
        bool pastToday = false;
        for (int row = 1; row < model->rowCount(); ++row) {
            for (int column = 0; column < model->columnCount(); ++column) {
                const QString day = model->index(row, column).data().toString();
                if (pastToday && day == tomorrowText) {
                    const QRect cell = table->visualRect(model->index(row, column));
                    return UserTaps::tapAt(table->viewport(), cell.center());
                }
                // Today's cell is the first in the month with its number (row 1 may show the
                // end of the month before).
                if (!pastToday && day == todayText && (row > 1 || day.toInt() < 8))
                    pastToday = true;
            }
        }
        return false;
    }
};

} // namespace

TEST_F(TourismRoadTest, ATourBookedFromTheAreasIsReservedWithItsPriceGuideAndCar)
{
    start();
    ASSERT_TRUE(tap(L(QStringLiteral("tourism"))));

    // Each area shows its picture. He opens one with a screen reader: the tile's press does
    // what its tap does.
    ASSERT_TRUE(
        waitFor([&] { return AccessibleTree::findByName(window(), QStringLiteral("Riyadh")); }));
    ASSERT_TRUE(AccessibleTree::pressName(window(), QStringLiteral("Riyadh")));
    ASSERT_TRUE(tap(QStringLiteral("Khalid Al-Otaibi")));
    ASSERT_TRUE(shows(QStringLiteral("Masmak Fortress")));
    // The place's name and the bio with its read-more tail are shown whole.
    auto* name = qobject_cast<QLabel*>(UserTaps::findByText(window(), "Masmak Fortress"));
    ASSERT_TRUE(name);
    auto* bio = window()->findChild<ReadMoreLabel*>(QStringLiteral("guideAboutLabel"));
    ASSERT_TRUE(bio && bio->isVisible());
    ASSERT_TRUE(waitFor([&] { return bio->shownTail() == bio->readMoreText(); }));
    EXPECT_TRUE(name->width() >= name->fontMetrics().horizontalAdvance(name->text())
        || (name->wordWrap() && name->height() >= name->heightForWidth(name->width())))
        << name->width() << " " << name->fontMetrics().horizontalAdvance(name->text()) << " "
        << name->height() << " " << name->heightForWidth(name->width());
    // Its last line, which holds the tail, shows (the layout may round a line by a pixel).
    EXPECT_GE(
        bio->height() + bio->fontMetrics().lineSpacing() / 2, bio->heightForWidth(bio->width()));
    ASSERT_TRUE(tap(QStringLiteral("Masmak Fortress")));
    ASSERT_TRUE(tap(L(QStringLiteral("reserve_trip"))));

    // The picker opens by itself at the current position; its confirmation sets the pickup.
    ASSERT_TRUE(waitFor([&] { return !location.running.isEmpty(); }));
    location.deliver({ Location(24.7136, 46.6753) });
    ASSERT_TRUE(tap(L(QStringLiteral("Confirm Pickup"))));
    ASSERT_TRUE(waitFor([&] {
        auto* field = window()->findChild<QLineEdit*>(QStringLiteral("sourceLocationTextField"));
        return field && field->isVisible() && !field->text().isEmpty();
    })) << qPrintable(shownTexts());
    // The pickup step shows the point and does not ask for it again.
    EXPECT_FALSE(visible<AddTripMapViewController>());
    EXPECT_FALSE(visible<ChooseLocationPopup>());
    ASSERT_TRUE(tap(L(QStringLiteral("reserve_trip_button"))));

    // Tomorrow at the time shown, paid in cash.
    QCalendarWidget* calendar = nullptr;
    ASSERT_TRUE(waitFor([&] { return (calendar = visible<QCalendarWidget>()) != nullptr; }));
    // Its back button shows on its white bar.
    auto* dateStep = visible<TourDateTimeSeatVC>();
    ASSERT_TRUE(dateStep && dateStep->navigationController());
    NavigationBar* bar = dateStep->navigationController()->navigationBar();
    EXPECT_TRUE(bar->backButton()->isVisible());
    EXPECT_NE(bar->appearance().tintColor, bar->appearance().backgroundColor);
    ASSERT_TRUE(tapTomorrow(calendar));
    ASSERT_TRUE(tap(L(QStringLiteral("reserve_trip_button"))));
    ASSERT_TRUE(
        waitFor([&] { return !server.requestsTo("/api/AddTourismReservation").isEmpty(); }));
    ASSERT_TRUE(tap(L(QStringLiteral("tour_guide_trip_created_button_title"))));

    relaunch();
    ASSERT_TRUE(tap(L(QStringLiteral("reservations_tab"))));
    ASSERT_TRUE(shows(QStringLiteral("50.00 SAR"))) << qPrintable(shownTexts());
    EXPECT_TRUE(shows(QStringLiteral("Masmak Fortress")));
    EXPECT_TRUE(shows(QStringLiteral("Land Cruiser")));
    // Its pending ribbon is drawn as the sample's other pending trips' (one to Dammam).
    const auto cardShowing = [&](const QString& text) -> PassengerTripTableViewCell* {
        for (auto* card : window()->findChildren<PassengerTripTableViewCell*>()) {
            if (UserTaps::findByText(card, text))
                return card;
        }
        return nullptr;
    };
    PassengerTripTableViewCell* tour = cardShowing(QStringLiteral("Masmak Fortress"));
    PassengerTripTableViewCell* other = cardShowing(QStringLiteral("King Saud St, Dammam"));
    ASSERT_TRUE(tour && other);
    EXPECT_EQ(tour->tripStatusImageView->pixmap().toImage(),
        other->tripStatusImageView->pixmap().toImage());
    ASSERT_TRUE(tap(QStringLiteral("50.00 SAR")));
    EXPECT_TRUE(shows(QStringLiteral("Khalid Al-Otaibi"))) << qPrintable(shownTexts());
    EXPECT_TRUE(shows(QStringLiteral("Land Cruiser White - ABC 1234")));
    // The guide's card shows the bio's text and its read-more tail whole.
    auto* guideCard = visible<TourGuideView>();
    ASSERT_TRUE(guideCard);
    ReadMoreLabel* about = guideCard->guideAboutLabel;
    EXPECT_TRUE(waitFor([&] { return about->shownTail() == about->readMoreText(); }));
    EXPECT_GE(about->height() + about->fontMetrics().lineSpacing() / 2,
        about->heightForWidth(about->width()));
}

TEST_F(TourismRoadTest, ThePlannerFromTheBannerAnswersOnItsPageAndItsLinksWork)
{
    start();
    ASSERT_TRUE(tap(L(QStringLiteral("tourism"))));
    ASSERT_TRUE(tap(L(QStringLiteral("new_tour"))));
    VeltoAiWebVC* planner = nullptr;
    ASSERT_TRUE(waitFor([&] { return (planner = visible<VeltoAiWebVC>()) != nullptr; }));
    WebView* page = planner->webView;
    ASSERT_TRUE(PageTaps::waitForText(page, QStringLiteral("Welcome, Sara")));
    ASSERT_TRUE(PageTaps::tapText(page, QStringLiteral("Ask the planner")));
    PageTaps::type(QStringLiteral("Three days in AlUla"));
    ASSERT_TRUE(PageTaps::tapText(page, QStringLiteral("Ask")));
    ASSERT_TRUE(PageTaps::waitForText(page, QStringLiteral("A trip to AlUla")))
        << qPrintable(PageTaps::pageText(page));
    ASSERT_TRUE(PageTaps::tapText(page, QStringLiteral("My trips")));
    ASSERT_TRUE(PageTaps::waitForText(page, QStringLiteral("Your planned trips")))
        << qPrintable(PageTaps::pageText(page));
    EXPECT_FALSE(PageTaps::pageText(page).contains(QStringLiteral("401")));
    EXPECT_TRUE(PageTaps::pageText(page).contains(QStringLiteral("Three days in AlUla")));

    // The app and its web profile quit: the profile keeps what it stores on disk and
    // drops the page's session cookie. The banner's my-tours page still lists the trip.
    const qsizetype tripLoads = server.requestsTo("/__services/planner/trip").size();
    restartApp([] {
        for (QObject* child : QCoreApplication::instance()->children()) {
            if (child->inherits("QWebEngineProfile"))
                delete child;
        }
    });
    start();
    ASSERT_TRUE(tap(L(QStringLiteral("tourism"))));
    ASSERT_TRUE(tap(L(QStringLiteral("my_tours"))));
    ASSERT_TRUE(waitFor([&] { return (planner = visible<VeltoAiWebVC>()) != nullptr; }));
    ASSERT_TRUE(PageTaps::waitForText(planner->webView, QStringLiteral("Three days in AlUla")))
        << qPrintable(PageTaps::pageText(planner->webView));
    const QList<DevRequest> loads = server.requestsTo("/__services/planner/trip");
    ASSERT_GT(loads.size(), tripLoads);
    EXPECT_FALSE(loads.at(tripLoads).header("Cookie").contains("planner_session"))
        << "the relaunched profile still held the session";
}

TEST_F(TourismRoadTest, TheGuideApplicationTakesArabicDigitsAndMakesSaraAGuide)
{
    QTemporaryDir files;
    const QString licence = files.filePath(QStringLiteral("licence.pdf"));
    {
        QFile file(licence);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.4 licence");
    }
    // The file dialog's choice: the licence.
    DocumentPicker::setChooser(
        [licence](const QStringList&) { return QList<QUrl> { QUrl::fromLocalFile(licence) }; });
    // As in the app, screens and sheets slide in: what they lay out while they move is
    // what the finger finds.
    Animations::setInstant(false);
    start();
    ASSERT_TRUE(tap(L(QStringLiteral("profile_tab"))));
    ASSERT_TRUE(tap(L(QStringLiteral("register_as_vondar"))));
    AddEditTourGuideVC* form = nullptr;
    ASSERT_TRUE(waitFor([&] { return (form = visible<AddEditTourGuideVC>()) != nullptr; }));
    auto* scroll = form->findChild<QScrollArea*>();
    ASSERT_TRUE(scroll);
    // The finger scrolls the form until the control showing text is in sight, then taps it.
    const auto tapInForm = [&](const QString& text) {
        // A field's hint may read as its title above it: the finger goes for the field.
        QWidget* shown = nullptr;
        for (QLineEdit* field : form->findChildren<QLineEdit*>()) {
            if (UserTaps::findByText(field, text) == field) {
                shown = field;
                break;
            }
        }
        if (!shown)
            shown = UserTaps::findByText(form, text);
        if (shown && !scrollIntoSight(shown, 60))
            return false;
        return tap(text);
    };

    // Years and the hour's cost in Arabic-Indic digits, as an Arabic keyboard types them.
    ASSERT_TRUE(tapInForm(L(QStringLiteral("guide_expericence_hint"))));
    ASSERT_TRUE(typeKeys(QString::fromUtf8("٥")));
    ASSERT_TRUE(tapInForm(L(QStringLiteral("guide_hour_cost_hint"))));
    ASSERT_TRUE(typeKeys(QString::fromUtf8("١٢٠")));
    ASSERT_TRUE(tapInForm(L(QStringLiteral("guide_bio_hint"))));
    ASSERT_TRUE(typeKeys(QStringLiteral("Guide of AlUla")));
    ASSERT_TRUE(tapInForm(L(QStringLiteral("guide_program_hint"))));
    ASSERT_TRUE(typeKeys(QStringLiteral("Hegra at sunrise")));

    // The cities and languages from their pickers.
    ASSERT_TRUE(tapInForm(L(QStringLiteral("guide_cities_hint"))));
    ListPickerPopup* picker = nullptr;
    ASSERT_TRUE(waitFor([&] { return (picker = visible<ListPickerPopup>()) != nullptr; }));
    ASSERT_TRUE(UserTaps::tapRowIn(picker, QStringLiteral("AlUla")));
    ASSERT_TRUE(UserTaps::tapText(picker, L(QStringLiteral("ok"))));
    ASSERT_TRUE(waitFor([&] { return !visible<ListPickerPopup>(); }));
    ASSERT_TRUE(tapInForm(L(QStringLiteral("guide_languages_hint"))));
    ASSERT_TRUE(waitFor([&] { return (picker = visible<ListPickerPopup>()) != nullptr; }));
    ASSERT_TRUE(UserTaps::tapRowIn(picker, QStringLiteral("English")));
    ASSERT_TRUE(UserTaps::tapText(picker, L(QStringLiteral("ok"))));
    ASSERT_TRUE(waitFor([&] { return !visible<ListPickerPopup>(); }));

    // The licence from the files, the terms ticked, then sent.
    ASSERT_TRUE(tapInForm(L(QStringLiteral("guide_licence_hint"))));
    ASSERT_TRUE(tap(L(QStringLiteral("upload_pdf"))));
    ASSERT_TRUE(waitFor([&] { return !form->guideLicenseTextField->text().isEmpty(); }));
    ASSERT_TRUE(scrollAndTap(form->termsView->termsRadioBox, 60));
    ASSERT_TRUE(tapInForm(L(QStringLiteral("send"))));
    ASSERT_TRUE(waitFor([&] { return !server.requestsTo("/api/AddTourismExpert").isEmpty(); }));
    ASSERT_TRUE(tap(L(QStringLiteral("Back"))));
    // Back on the profile tab, the way to her guide profile shows without a relaunch.
    ASSERT_TRUE(waitFor([&] { return !visible<AddEditTourGuideVC>(); }));
    ASSERT_TRUE(tap(L(QStringLiteral("tour_guide_profile"))));
    ASSERT_TRUE(waitFor([&] { return visible<TourGuideProfileVC>() != nullptr; }));

    // The server keeps the years and the cost read from the Arabic digits.
    const QJsonObject profile
        = server.state().accounts.userJson(1).value("TourismExpertProfile").toObject();
    EXPECT_EQ(profile.value("YearsOfExperienceCount").toInteger(), 5);
    EXPECT_EQ(profile.value("HourCost").toDouble(), 120.0);
    DocumentPicker::setChooser({});

    // After a relaunch Sara is a guide: the application does not open again.
    relaunch();
    ASSERT_TRUE(tap(L(QStringLiteral("profile_tab"))));
    BannerQueue::shared().clear();
    ASSERT_TRUE(tap(L(QStringLiteral("register_as_vondar"))));
    ASSERT_TRUE(waitFor([] { return BannerQueue::shared().current() != nullptr; }));
    EXPECT_EQ(BannerQueue::shared().current()->body(), L(QStringLiteral("you_already_expert")));
    EXPECT_FALSE(visible<AddEditTourGuideVC>());
}
