/*
 * Presents alerts and action sheets on a root screen inside a real window, then taps them as a
 * user would. The tests follow a tap through dismissal to the action's handler, and compare button
 * positions to check the order and placement of actions. Positions are mapped into window
 * coordinates so that widgets with different parents can be compared. Actions are addressed by the
 * order in which they were added, which is not always the order on screen.
 */
#include "tests/support/TestEnvironment.h"
#include "tests/support/UserTaps.h"
#include "tests/uikit/RecordingScreen.h"

#include "platform/uikit/AlertController.h"
#include "platform/uikit/Animations.h"
#include "platform/uikit/Window.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <memory>

namespace {

// Each test gets its own window with a RecordingScreen as root, which writes to the shared log.
class AlertTest : public UikitTest {
protected:
    void SetUp() override
    {
        UikitTest::SetUp();
        root = new RecordingScreen("root", &log);
        window->setRootViewController(root);
        window->makeKeyAndVisible();
        // Drops whatever was recorded while the window came up, so a test sees only entries it
        // caused itself.
        log.clear();
    }

    // Declared before the window so that it is destroyed after it: the root screen keeps a pointer
    // to this log.
    std::vector<std::string> log;
    std::unique_ptr<Window> window = std::make_unique<Window>();
    RecordingScreen* root = nullptr;
};

TEST_F(AlertTest, tappingAnActionDismissesThenRunsItsHandler)
{
    std::vector<std::string> calls;
    // The alert may be deleted once it is dismissed. QPointer then turns null, which makes the
    // check before the second trigger possible.
    QPointer<AlertController> alert
        = new AlertController(QStringLiteral("Delete address"), QStringLiteral("Are you sure?"));
    alert->addAction(AlertAction(QStringLiteral("Confirm"), AlertAction::Style::Default, [&] {
        // Looks at the window at the moment the handler runs, so the recorded text tells whether
        // dismissal came first.
        calls.push_back(window->presentedControllers().isEmpty() ? "confirm after dismiss"
                                                                 : "confirm while shown");
    }));
    alert->addAction(AlertAction(QStringLiteral("Cancel"), AlertAction::Style::Destructive,
        [&] { calls.push_back("cancel"); }));
    root->present(alert, true);
    EXPECT_EQ(root->presentedViewController(), alert.data());
    EXPECT_TRUE(log.empty()) << "an alert does not make the screen under it disappear";

    QAbstractButton* confirm = alert->buttonForAction(0);
    ASSERT_TRUE(confirm);
    EXPECT_EQ(confirm->text(), QStringLiteral("Confirm"));
    EXPECT_TRUE(confirm->isVisible());
    ASSERT_TRUE(UserTaps::tap(confirm));
    EXPECT_EQ(calls, std::vector<std::string> { "confirm after dismiss" });
    EXPECT_EQ(root->presentedViewController(), nullptr);

    // A second tap on the dying alert runs nothing more.
    if (alert)
        alert->triggerAction(1);
    // Holds whether the alert is already gone or still there and asked to run its Cancel action.
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(AlertTest, layoutOfActionsFollowsTheirCountAndStyle)
{
    auto* pair = new AlertController(QStringLiteral("Alert"), QStringLiteral("No SIM Inserted"));
    // OK is added first and Cancel second, yet Cancel must end up on the left. This shows that the
    // style decides the place, not the order of adding.
    pair->addAction(AlertAction(QStringLiteral("OK")));
    pair->addAction(AlertAction(QStringLiteral("Cancel"), AlertAction::Style::Cancel));
    root->present(pair, false);
    QAbstractButton* ok = pair->buttonForAction(0);
    QAbstractButton* cancel = pair->buttonForAction(1);
    ASSERT_TRUE(ok && cancel);
    const QPoint okAt = ok->mapTo(window.get(), QPoint(0, 0));
    const QPoint cancelAt = cancel->mapTo(window.get(), QPoint(0, 0));
    EXPECT_EQ(okAt.y(), cancelAt.y()) << "two actions sit side by side";
    EXPECT_LT(cancelAt.x(), okAt.x()) << "cancel comes first";
    pair->dismiss(false);

    auto* three = new AlertController(QStringLiteral("Choose"), QString());
    // Cancel is added first here, so finding it at the bottom cannot be an effect of the adding
    // order. The other two keep their order.
    three->addAction(AlertAction(QStringLiteral("Cancel"), AlertAction::Style::Cancel));
    three->addAction(AlertAction(QStringLiteral("Image")));
    three->addAction(AlertAction(QStringLiteral("Delete"), AlertAction::Style::Destructive));
    root->present(three, false);
    const int cancelY = three->buttonForAction(0)->mapTo(window.get(), QPoint(0, 0)).y();
    const int imageY = three->buttonForAction(1)->mapTo(window.get(), QPoint(0, 0)).y();
    const int deleteY = three->buttonForAction(2)->mapTo(window.get(), QPoint(0, 0)).y();
    EXPECT_LT(imageY, deleteY);
    EXPECT_LT(deleteY, cancelY) << "stacked, cancel last";
    // An alert closes only through an action.
    ASSERT_TRUE(UserTaps::tapAt(three, QPoint(5, 5)));
    // The point tapped is in the alert's own corner, away from its buttons, so the alert must
    // still be presented.
    EXPECT_EQ(root->presentedViewController(), three);
    three->dismiss(false);
}

TEST_F(AlertTest, actionSheetSitsAtTheBottomAndClosesOnOutsideTapWithCancel)
{
    // Instant as in tests, and sliding in as in the app, where the sheet lays itself out
    // while it is still below the window.
    for (const bool instant : { true, false }) {
        SCOPED_TRACE(instant ? "instant" : "sliding in");
        Animations::setInstant(instant);
        int cancels = 0;
        int uploads = 0;
        auto* sheet
            = new AlertController(QString(), QString(), AlertController::Style::ActionSheet);
        sheet->addAction(AlertAction(
            QStringLiteral("upload_image"), AlertAction::Style::Default, [&] { ++uploads; }));
        sheet->addAction(AlertAction(QStringLiteral("upload_pdf")));
        sheet->addAction(
            AlertAction(QStringLiteral("cancel"), AlertAction::Style::Cancel, [&] { ++cancels; }));
        root->present(sheet, true);
        // Positions mean something only once the sheet has stopped moving; in the sliding pass
        // that takes a while.
        ASSERT_TRUE(waitFor(&Animations::settled));
        QAbstractButton* cancel = sheet->buttonForAction(2);
        ASSERT_TRUE(cancel);
        const QRect cancelRect(cancel->mapTo(window.get(), QPoint(0, 0)), cancel->size());
        EXPECT_GT(cancelRect.top(), Window::phoneHeight / 2);
        EXPECT_LE(cancelRect.bottom(), Window::phoneHeight - Window::safeAreaInsets().bottom());
        // Only the top of this rectangle is used, so borrowing the cancel button's size does no
        // harm.
        const QRect imageRect(
            sheet->buttonForAction(0)->mapTo(window.get(), QPoint(0, 0)), cancel->size());
        EXPECT_GT(imageRect.top(), Window::phoneHeight / 2);
        // Cancel sits below upload_pdf, the last of the ordinary actions.
        EXPECT_GT(
            cancelRect.top(), sheet->buttonForAction(1)->mapTo(window.get(), QPoint(0, 0)).y());
        // The dimmed cover is the whole window.
        EXPECT_EQ(QRect(sheet->mapTo(window.get(), QPoint(0, 0)), sheet->size()), window->rect());

        // A point near the top of the cover, clear of the buttons, which the checks above place in
        // the lower half.
        ASSERT_TRUE(UserTaps::tapAt(sheet, QPoint(20, 100)));
        // Closing may be animated too, so the counts are read only after the sheet has gone.
        ASSERT_TRUE(waitFor([&] { return !root->presentedViewController(); }));
        // A tap outside counts as choosing the Cancel action: its handler runs once and no other
        // handler runs.
        EXPECT_EQ(cancels, 1);
        EXPECT_EQ(uploads, 0);
    }
}

} // namespace

TEST_F(AlertTest, aLongMessageShowsWholeInBothStyles)
{
    const QString message = QStringLiteral(
        "Cars must be no older than five years and carry valid insurance and registration. "
        "The captain is responsible for keeping these papers up to date.");
    for (AlertController::Style style :
        { AlertController::Style::Alert, AlertController::Style::ActionSheet }) {
        auto* alert = new AlertController(QStringLiteral("Important note"), message, style);
        alert->addAction(AlertAction(QStringLiteral("OK")));
        // Presented without animation, so sizes can be read straight away.
        root->present(alert, false);
        // The label is found by its object name, which therefore has to stay the same in the
        // controller.
        QLabel* label = alert->findChild<QLabel*>(QStringLiteral("alertMessage"));
        ASSERT_TRUE(label);
        // The label must be at least as tall as its wrapped text needs at the width it was given.
        EXPECT_GE(label->height(), label->heightForWidth(label->width()));
        // Makes sure the text really wraps to three lines or more; with a one-line message the
        // check above would prove little.
        EXPECT_GE(label->heightForWidth(label->width()), 3 * label->fontMetrics().lineSpacing());
        // The message ends above the button.
        EXPECT_LE(label->mapTo(window.get(), QPoint(0, label->height())).y(),
            alert->buttonForAction(0)->mapTo(window.get(), QPoint(0, 0)).y());
        // Frees the root to present the next style in the following pass.
        alert->dismiss(false);
    }
}
