#include "auth/core/AppUser.h"
#include "chat/SendingMessageTableViewCell.h"
#include "chat/core/MessageModel.h"
#include "home/LeftNavView.h"
#include "home/SearchCollectionReusableView.h"
#include "platform/KeychainStore.h"
#include "rides/UberDriverPopupVC.h"
#include "tests/support/MemoryKeychain.h"
#include "tests/support/TestDefaults.h"
#include "trips/PersonView.h"
#include "trips/ReviewsTableViewCell.h"
#include "trips/TripCarView.h"
#include "trips/core/RateModelCodable.h"
#include "ui/BidiText.h"
#include "ui/Localization.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <functional>
#include <gtest/gtest.h>

namespace {

QString accessibleName(QWidget* view)
{
    QAccessibleInterface* described = QAccessible::queryAccessibleInterface(view);
    return described ? described->text(QAccessible::Name) : QString();
}

// What a screen shows of one text from outside: its drawing, what a screen reader or a
// copy gets of it, and what the app keeps.
struct Shown {
    QImage drawn;
    QStringList read;
    QString kept;
};

struct IsolatedOutsideTextTest : ::testing::Test {
    TestDefaults defaults;

    void SetUp() override
    {
        KeychainStore::setShared(std::make_shared<MemoryKeychain>());
        AppUser::shared().reload();
    }
    void TearDown() override
    {
        AppUser::shared().reload();
        KeychainStore::setShared(nullptr);
    }
    static void signIn(const QString& name)
    {
        UserModel user;
        user.id = 1;
        user.name = name;
        AppUser::shared().setUserData(user);
    }
};

} // namespace

// A name or message holding an override is drawn as if it stood between an isolate and
// its pop, so it cannot reorder the words around it; what is read, copied and kept is the
// text as it came.
TEST_F(IsolatedOutsideTextTest, AnOverrideEndsWithItsOwnText)
{
    const QString outside = QString(QChar(0x202E)) + QStringLiteral("Sara");
    const struct {
        const char* name;
        std::function<Shown(const QString&)> show;
        QStringList read;
    } cases[] = {
        { "the greeting's first name",
            [](const QString& name) {
                signIn(name + QStringLiteral(" Ali"));
                SearchCollectionReusableView header;
                header.resize(350, 60);
                return Shown { header.grab().toImage(),
                    { accessibleName(header.titleLabel()), accessibleName(header.actionButton()) },
                    SearchCollectionReusableView::firstName() };
            },
            { L("where_do_you_want_to_go").arg(outside),
                L("where_do_you_want_to_go").arg(outside) } },
        { "the bar's user name",
            [](const QString& name) {
                signIn(name);
                LeftNavView welcome;
                welcome.resize(130, 44);
                return Shown { welcome.grab().toImage(),
                    { accessibleName(welcome.usernameLabel()) },
                    *AppUser::shared().userData()->name };
            },
            { outside } },
        // Names drawn in labels of their own: the label is their paragraph, so an
        // override in them ends where they end, as if isolated.
        { "a captain's name on the person card",
            [](const QString& name) {
                PersonView person;
                person.resize(350, 80);
                person.configure(std::nullopt, name, 4.5, 12);
                return Shown { person.grab().toImage(),
                    { accessibleName(person.passengerNameLabel) },
                    person.passengerNameLabel->text() };
            },
            { outside } },
        { "a reviewer's name",
            [](const QString& name) {
                RateModelCodable review;
                review.name = name;
                review.comment = QStringLiteral("On time");
                review.value = 5;
                ReviewsTableViewCell cell;
                cell.resize(350, 90);
                cell.configure(review);
                return Shown { cell.grab().toImage(), { accessibleName(cell.userNameLabel) },
                    *review.name };
            },
            { outside } },
        // A line of several outside texts: the model's override must not turn the colour
        // and the plate after it.
        { "a car's model on the ride map",
            [](const QString& model) {
                TripCar car;
                car.carModelNameEN = model;
                car.carColorNameEN = QStringLiteral("White");
                car.carPlateNumber = QStringLiteral("ABC 1234");
                UberDriverPopupVC panel;
                panel.view();
                panel.resize(390, 500);
                panel.configure(TripDriverModel(), car, std::nullopt);
                QLabel* line = panel.driverCarView->carTypeAndPlateNumberLabel;
                return Shown { line->grab().toImage(), { accessibleName(line) },
                    *car.carModelNameEN };
            },
            { outside + QStringLiteral(" White - ABC 1234") } },
        { "a chat message",
            [](const QString& text) {
                signIn(QStringLiteral("Me"));
                auto message = std::make_shared<MessageModel>();
                message->message = text;
                message->senderId = 2;
                message->creationDate = QStringLiteral("2026-05-03T09:00:00");
                SendingMessageTableViewCell cell;
                cell.resize(390, 160);
                cell.configure(message);
                return Shown { cell.grab().toImage(), { cell.messageTextView()->toPlainText() },
                    *message->message };
            },
            { outside } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Shown shown = c.show(outside);
        EXPECT_EQ(shown.drawn, c.show(BidiText::isolated(outside)).drawn);
        EXPECT_EQ(shown.read, c.read);
        EXPECT_EQ(shown.kept, outside);
    }
}
