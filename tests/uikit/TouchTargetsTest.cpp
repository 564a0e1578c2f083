#include "platform/uikit/TouchTargets.h"
#include "tests/support/UserTaps.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {
// A tappable card that, like QWidget by default, ignores the press it is handed, so the
// press goes on to its parents.
class IgnoringCard : public QWidget {
public:
    using QWidget::QWidget;
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        ++presses;
        event->ignore();
    }
};
} // namespace

TEST(TouchTargetsTest, APressNearASmallControlReachesItOnceEvenWhenItIgnoresThePress)
{
    TouchTargets::install();
    QWidget screen;
    screen.resize(390, 300);
    auto* column = new QVBoxLayout(&screen);
    auto* card = new IgnoringCard;
    card->setFixedSize(20, 20);
    TouchTargets::setTappable(card);
    auto* label = new QLabel(QStringLiteral("Title"), card);
    label->setGeometry(0, 0, 20, 20);
    column->addWidget(card, 0, Qt::AlignCenter);
    screen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));

    // On the card's own label: routed to the card, whose ignored press must not be
    // routed again by its parents (it once recursed until the stack ran out).
    ASSERT_TRUE(UserTaps::tap(label));
    EXPECT_EQ(card->presses, 1);
    // Next to it, inside its 44 x 44 area: the card still gets it.
    const QPoint beside = card->mapTo(&screen, QPoint(-8, 10));
    QTest::mouseClick(&screen, Qt::LeftButton, {}, beside); // a point, not a control: directly
    EXPECT_EQ(card->presses, 2);
}
