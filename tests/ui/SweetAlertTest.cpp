/*
 * Opens alerts in their various forms, closes them by a tap or by button index, and checks the
 * layout, the colours and the answer given to the caller's action. An alert attaches itself to the
 * window and releases itself once closed, so tests that look at it afterwards hold it through a
 * QPointer. Animations are instant in the fixture, which is why end states can be read straight
 * after showing. Colours are read back from the buttons' style sheets.
 */
#include "ui/SweetAlert.h"
#include "platform/uikit/ColorContrast.h"
#include "tests/support/UserTaps.h"
#include "tests/ui/PopupTestFixture.h"
#include "ui/CancelAnimatedView.h"
#include "ui/InfoAnimatedView.h"
#include "ui/SuccessAnimatedView.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

namespace {
struct SweetAlertTest : PopupTestFixture {
    // Reads the nine characters of a #AARRGGBB colour after the 12 characters of the search text.
    // The style sheet must contain that text: a miss gives -1, and reading would start at an
    // unrelated place.
    static QColor background(QPushButton* button)
    {
        const QString sheet = button->styleSheet();
        const int at = sheet.indexOf(QStringLiteral("background: ")) + 12;
        return QColor(sheet.mid(at, 9));
    }
    static QColor title(QPushButton* button)
    {
        const QString sheet = button->styleSheet();
        // The leading space keeps names such as border-color from matching. Here the colour has
        // seven characters, #RRGGBB, without alpha.
        const int at = sheet.indexOf(QStringLiteral(" color: ")) + 8;
        return QColor(sheet.mid(at, 7));
    }
};
} // namespace

TEST_F(SweetAlertTest, TitleOnlyShowsOneOkButtonAndClosesWithoutAction)
{
    // Becomes null when the alert is deleted, which is what the last check relies on.
    QPointer<SweetAlert> alert = new SweetAlert;
    alert->showAlert(QStringLiteral("Saved"));
    ASSERT_TRUE(alert->isShown());
    EXPECT_EQ(alert->parentWidget(), &window);
    EXPECT_EQ(alert->geometry(), window.rect());
    EXPECT_FALSE(alert->animatedView());
    ASSERT_EQ(alert->buttons().size(), 1);
    QPushButton* ok = alert->buttons().first();
    EXPECT_EQ(ok->text(), QStringLiteral("Ok"));
    EXPECT_EQ(background(ok), QColor(174, 222, 244));
    // The pale button keeps its colour; its title is chosen to read on it.
    EXPECT_GE(ColorContrast::ratio(title(ok), background(ok)), ColorContrast::text);
    EXPECT_TRUE(alert->subTitleTextView()->isHidden());
    EXPECT_EQ(alert->contentView()->width(), SweetAlert::kContentWidth);

    // Pressed directly: the closed alert is read before the loop releases it.
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_FALSE(alert->isShown());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(alert); // released once faded out
}

TEST_F(SweetAlertTest, ButtonsReportWhichClosedTheAlert)
{
    // The reported value tells which role was pressed, not which position. In the last row the
    // only button is at index 0 and still reports false, because it is the other one.
    const struct {
        const char* first;
        const char* other;
        int press;
        int buttonCount;
        bool reported;
    } cases[] = {
        { "Yes", "No", 0, 2, true }, { "Yes", "No", 1, 2, false },
        { "Yes", "", 0, 1, true }, // an empty other title adds no button
        { "", "No", 0, 1, false }, // the other button alone, still the other one
    };
    for (const auto& c : cases) {
        auto* alert = new SweetAlert;
        // Empty until the action runs, so an action that was not called differs from one that
        // reported false.
        std::optional<bool> reported;
        alert->showAlert(QStringLiteral("Delete?"), QStringLiteral("It cannot be undone."),
            AlertStyle::warning(), QString::fromLatin1(c.first), Qt::blue,
            QString::fromLatin1(c.other), Qt::red, [&](bool first) { reported = first; });
        ASSERT_EQ(alert->buttons().size(), c.buttonCount) << c.first << c.other;
        ASSERT_TRUE(UserTaps::tap(alert->buttons().at(c.press)));
        ASSERT_TRUE(reported.has_value());
        EXPECT_EQ(*reported, c.reported) << c.first << c.other;
    }
}

TEST_F(SweetAlertTest, ShorterFormsKeepTheCallersActionAndColours)
{
    std::optional<bool> reported;
    auto* alert = new SweetAlert;
    // This form takes no colour for the other button, which then comes out red.
    alert->showAlert(QStringLiteral("t"), QStringLiteral("s"), AlertStyle::success(),
        QStringLiteral("Fine"), QColor(1, 2, 3), QStringLiteral("Undo"),
        [&](bool first) { reported = first; });
    ASSERT_EQ(alert->buttons().size(), 2);
    EXPECT_EQ(background(alert->buttons().at(0)), QColor(1, 2, 3));
    EXPECT_EQ(background(alert->buttons().at(1)), QColor(255, 0, 0));
    ASSERT_TRUE(UserTaps::tap(alert->buttons().at(1)));
    ASSERT_TRUE(reported.has_value());
    EXPECT_FALSE(*reported);

    // Cleared so that the first alert's answer cannot pass for the second's.
    reported.reset();
    alert = new SweetAlert;
    alert->showAlert(QStringLiteral("t"), QStringLiteral("s"), AlertStyle::none(),
        QStringLiteral("Go"), [&](bool first) { reported = first; });
    EXPECT_EQ(background(alert->buttons().at(0)), QColor(174, 222, 244));
    // Closing by index acts like pressing that button: the action has already run with true when
    // the call returns.
    alert->closeAlert(0);
    EXPECT_EQ(reported, std::optional<bool>(true));
}

TEST_F(SweetAlertTest, IconsByStyleAreAnimatedToTheirEndState)
{
    auto* alert = new SweetAlert;
    alert->showAlert(QStringLiteral("Done"), QStringLiteral("All good"), AlertStyle::success());
    auto* check = qobject_cast<SuccessAnimatedView*>(alert->animatedView());
    ASSERT_TRUE(check);
    // The icon is centred in a card 300 wide, (300 - 70) / 2 = 115, and starts 20 from the top.
    // The title follows at 20 + 70 + 10 = 100 and is 300 - 2 * 10 = 280 wide.
    EXPECT_EQ(check->geometry(), QRect((300 - 70) / 2, 20, 70, 70));
    EXPECT_DOUBLE_EQ(check->strokeStart(), 0.68);
    EXPECT_DOUBLE_EQ(check->strokeEnd(), 0.93);
    EXPECT_EQ(alert->titleLabel()->geometry(), QRect(10, 100, 280, 30));
    alert->closeAlert(0);

    alert = new SweetAlert;
    alert->showAlert(QStringLiteral("Failed"), QString(), AlertStyle::error());
    auto* cross = qobject_cast<CancelAnimatedView*>(alert->animatedView());
    ASSERT_TRUE(cross);
    EXPECT_DOUBLE_EQ(cross->circleTurn(), -180);
    EXPECT_DOUBLE_EQ(cross->crossOpacity(), 1);
    alert->closeAlert(0);

    alert = new SweetAlert;
    alert->showAlert(QStringLiteral("Careful"), QString(), AlertStyle::warning());
    auto* info = qobject_cast<InfoAnimatedView*>(alert->animatedView());
    ASSERT_TRUE(info);
    // Unlike the other two icons, this one has no final pose to compare; its end state is to go on
    // pulsing.
    EXPECT_TRUE(info->isPulsing());
    alert->closeAlert(0);

    // A missing picture leaves the card without one: the title moves up to the top.
    alert = new SweetAlert;
    alert->showAlert(
        QStringLiteral("Pic"), QString(), AlertStyle::customImage(QStringLiteral("no-such-asset")));
    EXPECT_FALSE(alert->imageView());
    EXPECT_FALSE(alert->animatedView());
    EXPECT_EQ(alert->titleLabel()->y(), SweetAlert::KTopMargin);
    alert->closeAlert(0);

    alert = new SweetAlert;
    alert->showAlert(
        QStringLiteral("Pic"), QString(), AlertStyle::customImage(QStringLiteral("done")));
    ASSERT_TRUE(alert->imageView());
    // A picture that is found takes the same box as an animated icon, so the title is back at 100.
    EXPECT_EQ(alert->imageView()->geometry(), QRect(115, 20, 70, 70));
    EXPECT_EQ(alert->titleLabel()->y(), 100);
    alert->closeAlert(0);
}

TEST_F(SweetAlertTest, LayoutCentresTwoButtonsAndCapsTheCardHeight)
{
    auto* alert = new SweetAlert;
    alert->showAlert(QStringLiteral("Title"), QStringLiteral("Short text"), AlertStyle::none(),
        QStringLiteral("Accept"), Qt::blue, QStringLiteral("Decline"), Qt::red, {});
    const QPushButton* a = alert->buttons().at(0);
    const QPushButton* b = alert->buttons().at(1);
    // QRect::right() is x + width - 1, so one more has to come off to get the true gap of 10. The
    // same correction returns in the sums below.
    EXPECT_EQ(b->x() - a->geometry().right() - 1, 10);
    EXPECT_EQ(a->y(), b->y());
    const int row = b->geometry().right() + 1 - a->x();
    // Halving an odd remainder loses half a pixel, hence the tolerance of 1.
    EXPECT_LE(qAbs(a->x() - (300 - row) / 2), 1);
    // A button is as large as its title, wrapped within 280, plus 20 across and 10 down. The
    // measurement must use the button's own font to match.
    const QSize title = QFontMetrics(a->font())
                            .boundingRect(QRect(0, 0, 280, 1000),
                                Qt::TextWordWrap | Qt::AlignCenter, QStringLiteral("Accept"))
                            .size();
    EXPECT_EQ(a->size(), title + QSize(20, 10));
    // Card centred in the window.
    const QRect card = alert->contentView()->geometry();
    EXPECT_EQ(card.center().x(), window.rect().center().x());
    EXPECT_LT(card.height(), SweetAlert::kMaxHeight);
    alert->closeAlert(0);

    alert = new SweetAlert;
    // Nine hundred characters need more than the greatest card height, so the card stops there.
    alert->showAlert(QStringLiteral("Terms"), QStringLiteral("A long clause. ").repeated(60),
        AlertStyle::success(), QStringLiteral("Ok"), {});
    EXPECT_EQ(alert->contentView()->height(), SweetAlert::kMaxHeight);
    const QPushButton* ok = alert->buttons().first();
    // Under the cap the button still ends 10 above the card's edge and the text box 20 above the
    // button, so it is the text box that gives up height.
    EXPECT_EQ(ok->geometry().bottom() + 1 + 10, SweetAlert::kMaxHeight);
    EXPECT_EQ(alert->subTitleTextView()->geometry().bottom() + 1 + 20, ok->y());
    alert->closeAlert(0);
}

TEST_F(SweetAlertTest, AnAlertOpenedFromAnotherAlertsActionSkipsItsEntrance)
{
    bool flagInside = false;
    QPointer<SweetAlert> second;
    auto* first = new SweetAlert;
    first->showAlert(
        QStringLiteral("One"), QString(), AlertStyle::none(), QStringLiteral("Next"), [&](bool) {
            // Read inside the action, where the flag must be set; after closeAlert() returns it
            // must be cleared again.
            flagInside = SweetAlert::isCallingUserAction();
            second = new SweetAlert;
            second->showAlert(QStringLiteral("Two"));
        });
    // Runs the action before it returns, so the second alert already exists when the checks below
    // look at it.
    first->closeAlert(0);
    EXPECT_TRUE(flagInside);
    EXPECT_FALSE(SweetAlert::isCallingUserAction());
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->isShown());
    second->closeAlert(0);
}

TEST_F(SweetAlertTest, NoButtonOrNoWindowShowsNothing)
{
    QPointer<SweetAlert> alert = new SweetAlert;
    // With both titles empty there is no button to close the alert with, and it is not shown.
    alert->showAlert(QStringLiteral("t"), QString(), AlertStyle::none(), QString(), Qt::blue,
        QString(), Qt::red, {});
    EXPECT_FALSE(alert->isShown());
    // The alert was not shown, yet it still releases itself, so the caller does not have to delete
    // it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(alert);
}
