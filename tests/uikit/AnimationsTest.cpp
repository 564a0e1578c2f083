/*
 * Checks that, in instant mode, Animations::run puts targets on their end values and calls the
 * done callback before it returns. The fixture turns instant mode on for a test and then restores
 * the earlier setting. The slide helper builds the position animations, which are run alone, in
 * groups, backwards and with a deleted target.
 */
#include "platform/uikit/Animations.h"

#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>
#include <QVariantAnimation>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {
struct InstantAnimations : ::testing::Test {
    // Read while the fixture is constructed, so before SetUp changes the process-wide setting.
    bool saved = Animations::instant();
    void SetUp() override { Animations::setInstant(true); }
    void TearDown() override { Animations::setInstant(saved); }
};

QPropertyAnimation* slide(QWidget* widget, QPoint from, QPoint to)
{
    auto* animation = new QPropertyAnimation(widget, "pos");
    animation->setDuration(Animations::slideMs);
    animation->setStartValue(from);
    animation->setEndValue(to);
    return animation;
}
} // namespace

// Qt's property animations ignore their own updates while stopped, so an instant run
// has to write the end values itself, for lone animations and for groups alike.
TEST_F(InstantAnimations, PropertyAnimationsLandOnTheirEndValuesBeforeDone)
{
    QWidget a;
    QWidget b;
    QWidget c;
    // Positions are recorded inside the callbacks, which proves that the end values were written
    // before done ran and not just before run returned.
    std::vector<QPoint> seenAtDone;
    Animations::run(
        slide(&a, QPoint(0, 0), QPoint(40, 30)), [&] { seenAtDone.push_back(a.pos()); });
    EXPECT_EQ(a.pos(), QPoint(40, 30));

    auto* parallel = new QParallelAnimationGroup;
    parallel->addAnimation(slide(&b, QPoint(0, 0), QPoint(-390, 0)));
    auto* sequence = new QSequentialAnimationGroup;
    sequence->addAnimation(slide(&c, QPoint(0, 0), QPoint(10, 10)));
    // Both steps move c, so they must be applied in order: the result is (5, 844), not (10, 10).
    sequence->addAnimation(slide(&c, QPoint(10, 10), QPoint(5, 844)));
    parallel->addAnimation(sequence);
    Animations::run(parallel, [&] { seenAtDone.push_back(c.pos()); });
    EXPECT_EQ(b.pos(), QPoint(-390, 0));
    EXPECT_EQ(c.pos(), QPoint(5, 844));

    // Run backwards, an animation ends on its start value.
    auto* back = slide(&a, QPoint(7, 7), QPoint(90, 90));
    back->setDirection(QAbstractAnimation::Backward);
    Animations::run(back, {});
    EXPECT_EQ(a.pos(), QPoint(7, 7));

    EXPECT_EQ(seenAtDone, (std::vector<QPoint> { QPoint(40, 30), QPoint(5, 844) }));
}

TEST_F(InstantAnimations, ValueAnimationsStillReportTheirEndAndATargetThatIsGoneIsSkipped)
{
    // An invalid QVariant converts to 0.0, so a run that reported nothing would fail the check for
    // 1.0.
    QVariant last;
    auto* value = new QVariantAnimation;
    value->setDuration(Animations::fadeMs);
    value->setStartValue(0.0);
    value->setEndValue(1.0);
    QObject::connect(
        value, &QVariantAnimation::valueChanged, value, [&last](const QVariant& v) { last = v; });
    Animations::run(value, {});
    EXPECT_EQ(last.toDouble(), 1.0);

    auto widget = std::make_unique<QWidget>();
    auto* orphan = slide(widget.get(), QPoint(0, 0), QPoint(1, 1));
    // The animation does not own its target, so it outlives the widget; done must still be called.
    widget.reset();
    bool done = false;
    Animations::run(orphan, [&] { done = true; });
    EXPECT_TRUE(done);
}
