/*
 * Drives the check box through taps, setOn and its group, then reads back its layers, so the tests
 * judge what is drawn as well as the on state. The outline, the on box and the check mark are
 * separate layers: turning on adds the last two, and the end of the off animation removes them. A
 * recorder set as delegate logs completions and taps in order. Animations run instantly unless a
 * test switches that off, so an animated change has already finished when setOn returns. The
 * closing tests cover the group's single choice and a list row that uses a box as its mark.
 */
#include "platform/uikit/Animations.h"
#include "tests/support/UserTaps.h"
#include "ui/AppColors.h"
#include "ui/CricleCheckBox.h"
#include "ui/KVXAnimationManager.h"
#include "ui/KVXCheckBox.h"
#include "ui/KVXCheckBoxDelegate.h"
#include "ui/KVXCheckBoxGroup.h"
#include "ui/KVXPathManager.h"
#include "ui/MainCheckBox.h"
#include "ui/OptionCellView.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

using Layer = KVXCheckBox::LayerId;
using Animation = KVXCheckBox::AnimationType;

// Writes both callbacks into one list, so a test can compare their order and not just their
// number.
struct Recorder : QObject, KVXCheckBoxDelegate {
    QStringList calls;
    void didTap(KVXCheckBox* box) override
    {
        // The state is read during the callback, so the entry shows whether the box had already
        // flipped when the delegate was told.
        calls << (box->on() ? QStringLiteral("tap:on") : QStringLiteral("tap:off"));
    }
    void animationDidStopFor(KVXCheckBox*) override { calls << QStringLiteral("stop"); }
};

struct CheckBoxTest : ::testing::Test {
    QWidget page;
    Recorder recorder;
    void SetUp() override
    {
        // The instant mode is a static setting that outlasts the fixture, hence the reset in
        // TearDown. A test that needs a running animation turns it off itself.
        Animations::setInstant(true);
        page.resize(200, 200);
        page.show();
    }
    void TearDown() override { Animations::setInstant(false); }

    // The page is the parent and deletes the boxes it still has. Each box starts at (80, 80),
    // which leaves room around a small one for touches outside its bounds; boxes made in the same
    // test lie on top of each other until moved.
    KVXCheckBox* box(QSize size = { 30, 30 })
    {
        auto* b = new KVXCheckBox(&page);
        b->setGeometry(QRect(QPoint(80, 80), size));
        b->delegate = &recorder;
        b->show();
        return b;
    }
};

} // namespace

TEST_F(CheckBoxTest, StartsOffWithOnlyTheGreyOutline)
{
    KVXCheckBox* b = box();
    EXPECT_FALSE(b->on());
    EXPECT_EQ(b->boxType(), KVXCheckBox::BoxType::circle);
    EXPECT_EQ(b->lineWidth(), 2);
    EXPECT_EQ(b->animationDuration(), 0.5);
    EXPECT_EQ(b->minimumTouchSize, QSize(44, 44));
    ASSERT_TRUE(b->hasLayer(Layer::offBox));
    EXPECT_FALSE(b->hasLayer(Layer::onBox));
    EXPECT_FALSE(b->hasLayer(Layer::checkMark));
    EXPECT_EQ(b->layerState(Layer::offBox)->strokeColor, QColor(170, 170, 170));
}

// Every animation type ends in the drawn state with exactly one completion, in both
// directions; the off completion removes the on box and the check mark.
TEST_F(CheckBoxTest, EachAnimationEndsOnceAndLeavesTheFinalState)
{
    for (int type = 0; type <= 6; ++type) { // 6 is no type and animates as fade
        SCOPED_TRACE(type);
        KVXCheckBox* b = box();
        b->onAnimationType = static_cast<Animation>(type);
        b->offAnimationType = static_cast<Animation>(type);
        // Drops earlier entries, so the next comparison sees the completions of one change only.
        recorder.calls.clear();

        b->setOn(true, true);
        // The on box and the check mark both appear, yet only one completion may be reported for
        // the change.
        EXPECT_EQ(recorder.calls, QStringList { QStringLiteral("stop") });
        ASSERT_TRUE(b->hasLayer(Layer::onBox));
        ASSERT_TRUE(b->hasLayer(Layer::checkMark));
        const auto check = b->layerState(Layer::checkMark);
        const auto onBox = b->layerState(Layer::onBox);
        // Whichever of stroke, opacity and scale a type animates, all three must rest at 1, or the
        // mark would stay partly drawn, faint or small.
        EXPECT_DOUBLE_EQ(check->strokeEnd, 1);
        EXPECT_DOUBLE_EQ(check->opacity, 1);
        EXPECT_DOUBLE_EQ(check->scale, 1);
        EXPECT_DOUBLE_EQ(onBox->strokeEnd, 1);
        EXPECT_DOUBLE_EQ(onBox->opacity, 1);
        EXPECT_DOUBLE_EQ(onBox->scale, 1);
        // The check mark ends as the check mark (the morphs reach it).
        EXPECT_EQ(check->path.elementCount(), b->pathManager().checkMarkPath().elementCount());
        // Different paths can have the same number of elements, so the end point is compared too.
        EXPECT_NEAR(check->path.currentPosition().x(),
            b->pathManager().checkMarkPath().currentPosition().x(), 0.01);

        recorder.calls.clear();
        b->setOn(false, true);
        EXPECT_EQ(recorder.calls, QStringList { QStringLiteral("stop") });
        EXPECT_FALSE(b->hasLayer(Layer::onBox));
        EXPECT_FALSE(b->hasLayer(Layer::checkMark));
        EXPECT_TRUE(b->hasLayer(Layer::offBox));
        delete b;
    }
}

TEST_F(CheckBoxTest, ZeroDurationShowsAtOnceAndReportsNoCompletion)
{
    KVXCheckBox* b = box();
    // With a zero duration the animated flag has no effect: the layers change directly, and as no
    // animation ran, the delegate hears nothing.
    b->setAnimationDuration(0);
    b->setOn(true, true);
    EXPECT_TRUE(b->hasLayer(Layer::checkMark));
    b->setOn(false, true);
    EXPECT_FALSE(b->hasLayer(Layer::onBox));
    EXPECT_FALSE(b->hasLayer(Layer::checkMark));
    EXPECT_TRUE(recorder.calls.isEmpty());
}

TEST_F(CheckBoxTest, TurningOffMidAnimationCutsTheRunningOneShort)
{
    // Undoes the fixture's instant mode, so that the on animation is still running when the box is
    // turned off.
    Animations::setInstant(false);
    auto* b = box();
    b->setOn(true, true); // stroke animations running
    EXPECT_TRUE(recorder.calls.isEmpty());
    EXPECT_TRUE(b->animationKeys(Layer::checkMark).contains(QStringLiteral("strokeEnd")));
    b->setOn(false, true);
    // The replaced on animation reports, cut short: nothing is removed by it.
    EXPECT_EQ(recorder.calls, QStringList { QStringLiteral("stop") });
    // Only the off animation's own end may remove these layers, and it is still running here. If
    // the interrupted on animation removed them, the off animation would have nothing left to
    // show.
    EXPECT_TRUE(b->hasLayer(Layer::onBox));
    EXPECT_TRUE(b->hasLayer(Layer::checkMark));
    // Deletes the box in mid-animation, while the recorder it reports to still exists.
    delete b;
}

TEST_F(CheckBoxTest, ATapFlipsTellsTheDelegateAndEmitsValueChanged)
{
    KVXCheckBox* b = box();
    QSignalSpy changed(b, &KVXCheckBox::valueChanged);
    ASSERT_TRUE(UserTaps::tapAt(b, QPoint(15, 15)));
    EXPECT_TRUE(b->on());
    // The instant animation completes inside the state change, so "stop" comes before the tap
    // report.
    EXPECT_EQ(recorder.calls, (QStringList { QStringLiteral("stop"), QStringLiteral("tap:on") }));
    EXPECT_EQ(changed.count(), 1);
    ASSERT_TRUE(UserTaps::tapAt(b, QPoint(15, 15)));
    EXPECT_FALSE(b->on());
    EXPECT_EQ(changed.count(), 2);
    // Setting the state from code is no tap.
    b->setOn(true);
    // Still 2 from the two taps: valueChanged stands for user input, so code that calls setOn gets
    // no echo of its own change.
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(CheckBoxTest, SmallBoxesTakeTouchesInTheMinimumAreaAroundThem)
{
    KVXCheckBox* small = box({ 20, 20 });
    // A 20 pixel box is widened to the 44 pixel minimum, (44 - 20) / 2 = 12 on each side. The area
    // therefore runs from -12 to 31, both included.
    for (const QPoint p : { QPoint(-12, -12), QPoint(31, 31), QPoint(10, -12) })
        EXPECT_TRUE(small->pointInside(p)) << p.x() << "," << p.y();
    // Each of these points is one pixel past an edge of that area, at -13 or 32.
    for (const QPoint p : { QPoint(-13, 10), QPoint(32, 10), QPoint(10, 32) })
        EXPECT_FALSE(small->pointInside(p)) << p.x() << "," << p.y();
    // A press just outside the box lands on the parent and still taps the box.
    ASSERT_TRUE(UserTaps::tapAt(&page, small->pos() + QPoint(-10, 5)));
    // The press was at (70, 85) on the page, 10 pixels left of the box and so within the 12 spare
    // ones.
    EXPECT_TRUE(small->on());

    // At 50 pixels the box already exceeds the minimum, so nothing is added and the area is 0 to
    // 49.
    KVXCheckBox* big = box({ 50, 50 });
    EXPECT_TRUE(big->pointInside(QPoint(0, 49)));
    EXPECT_FALSE(big->pointInside(QPoint(-1, 10)));
    EXPECT_FALSE(big->pointInside(QPoint(50, 10)));
}

TEST_F(CheckBoxTest, DrawsInAHeightSquareAtTheLeft)
{
    KVXCheckBox* b = box({ 100, 40 });
    EXPECT_EQ(b->sizeHint(), QSize(100, 40));
    // The drawing takes its size from the height, 40, and not from the width of 100.
    EXPECT_EQ(b->pathManager().size, 40);
    const QRectF outline = b->layerState(Layer::offBox)->path.boundingRect();
    // The line is 2 wide and its path runs along the middle of the stroke, so the outline lies 1
    // inside the 40 pixel square, from 1 to 39.
    EXPECT_NEAR(outline.left(), 1, 0.01);
    EXPECT_NEAR(outline.right(), 39, 0.01);
}

TEST_F(CheckBoxTest, SquareCornersStayShapeUntilTheRadiusIsAssigned)
{
    KVXCheckBox* b = box({ 40, 40 });
    b->setBoxType(KVXCheckBox::BoxType::square);
    EXPECT_EQ(b->pathManager().cornerRadius, 0);
    const QRectF sharp = b->layerState(Layer::offBox)->path.boundingRect();
    // A point 0.2 in from the corner is inside a sharp square. With a radius of 3 it lies 2.8 from
    // the arc's centre on both axes, about 3.96 away, and so falls outside the rounded outline.
    EXPECT_TRUE(b->layerState(Layer::offBox)->path.contains(sharp.topLeft() + QPointF(0.2, 0.2)));
    b->setBoxCornerRadius(3);
    EXPECT_EQ(b->pathManager().cornerRadius, 3);
    EXPECT_FALSE(b->layerState(Layer::offBox)->path.contains(sharp.topLeft() + QPointF(0.2, 0.2)));
}

TEST_F(CheckBoxTest, HiddenBoxShowsOnlyTheCheckMark)
{
    KVXCheckBox* b = box();
    b->hideBox = true;
    // hideBox is set as a field, so the outline already drawn goes away with this redraw.
    b->redraw();
    EXPECT_FALSE(b->hasLayer(Layer::offBox));
    b->setOn(true);
    EXPECT_FALSE(b->hasLayer(Layer::offBox));
    EXPECT_FALSE(b->hasLayer(Layer::onBox));
    EXPECT_TRUE(b->hasLayer(Layer::checkMark));
}

TEST_F(CheckBoxTest, BounceKeyframes)
{
    const KVXAnimationManager manager(0.5);
    // Two bounces of 0.2 overshoot to 1.2, swing back by half as much to 0.9 and settle at 1. The
    // four values are spread evenly over the time, a third apart.
    const KVXAnimation two = manager.fillAnimationWithBounces(2, 0.2, false);
    EXPECT_EQ(two.values, (QList<qreal> { 0, 1.2, 0.9, 1 }));
    EXPECT_EQ(two.keyTimes, (QList<qreal> { 0, 1.0 / 3, 2.0 / 3, 1 }));
    // The reverse starts at full size, swells to 1.35 and ends just above zero, not at zero
    // itself. Three values put the middle one at 0.5.
    const KVXAnimation back = manager.fillAnimationWithBounces(1, 0.35, true);
    EXPECT_EQ(back.values, (QList<qreal> { 1, 1.35, 0.0001 }));
    EXPECT_EQ(back.keyTimes, (QList<qreal> { 0, 0.5, 1 }));
}

TEST_F(CheckBoxTest, StyledBoxes)
{
    auto* main = new MainCheckBox(&page);
    auto* circle = new CricleCheckBox(&page);
    EXPECT_EQ(main->boxType(), KVXCheckBox::BoxType::square);
    EXPECT_EQ(main->lineWidth(), 2.5);
    EXPECT_EQ(main->tintColor(), QColor(Qt::black));
    circle->setGeometry(0, 0, 24, 24);
    EXPECT_EQ(circle->lineWidth(), 1.0);
    EXPECT_EQ(circle->layerState(Layer::offBox)->strokeColor, QColor(0xCE, 0xCE, 0xCE));
    // The off circle has no fill, so only its grey line shows; turned on, fill and line both take
    // the main colour.
    EXPECT_EQ(circle->layerState(Layer::offBox)->fillColor.alpha(), 0);
    circle->setOn(true);
    EXPECT_EQ(circle->layerState(Layer::onBox)->fillColor, AppColors::main());
    EXPECT_EQ(circle->layerState(Layer::onBox)->strokeColor, AppColors::main());
    EXPECT_EQ(circle->layerState(Layer::checkMark)->strokeColor, QColor(Qt::white));
}

// --- the group ---

TEST_F(CheckBoxTest, GroupChoosesOneAndCanRequireIt)
{
    KVXCheckBox* a = box();
    KVXCheckBox* b = box();
    KVXCheckBox* c = box();
    // Turned on before the group exists, to show that joining clears an earlier state.
    a->setOn(true);
    auto group = KVXCheckBoxGroup::create({ a, b, c });
    EXPECT_FALSE(a->on()); // joining turns a box off
    EXPECT_EQ(a->group, group);
    EXPECT_EQ(group->selectedCheckBox(), nullptr);

    group->setSelectedCheckBox(b);
    EXPECT_TRUE(b->on());
    recorder.calls.clear();
    group->setSelectedCheckBox(c);
    EXPECT_FALSE(b->on());
    EXPECT_TRUE(c->on());
    // One completion comes from b going off and one from c going on.
    EXPECT_EQ(recorder.calls.size(), 2); // both changes animated
    recorder.calls.clear();
    group->setSelectedCheckBox(c); // already so: nothing plays
    EXPECT_TRUE(recorder.calls.isEmpty());

    group->setSelectedCheckBox(nullptr);
    EXPECT_EQ(group->selectedCheckBox(), nullptr);
    group->setMustHaveSelection(true);
    // Requiring a choice while none is made picks one at once, without waiting for a tap.
    EXPECT_EQ(group->selectedCheckBox(), a); // the first member
    group->setSelectedCheckBox(b);
    group->setSelectedCheckBox(nullptr); // required: the first member instead of none
    EXPECT_TRUE(a->on());
    EXPECT_FALSE(b->on());
}

TEST_F(CheckBoxTest, RequiredChoiceIgnoresTapsOnTheChosenBoxButTapsDoNotTellTheGroup)
{
    KVXCheckBox* a = box();
    KVXCheckBox* b = box({ 30, 30 });
    b->move(20, 20);
    auto group = KVXCheckBoxGroup::create({ a, b });
    group->setMustHaveSelection(true);
    ASSERT_TRUE(a->on());
    QSignalSpy changed(a, &KVXCheckBox::valueChanged);
    recorder.calls.clear();
    // a is the chosen box and a choice is required, so the tap is dropped before anything happens:
    // no flip, no signal and no delegate call.
    a->handleTapCheckBox();
    EXPECT_TRUE(a->on());
    EXPECT_EQ(changed.count(), 0);
    EXPECT_TRUE(recorder.calls.isEmpty());
    b->handleTapCheckBox(); // turns on without turning a off
    EXPECT_TRUE(a->on());
    EXPECT_TRUE(b->on());
    // With both boxes on, the test does not fix which one the group names, only that it names one.
    EXPECT_NE(group->selectedCheckBox(), nullptr);
}

TEST_F(CheckBoxTest, BoxesMoveBetweenGroupsAndLeaveWhenDeleted)
{
    KVXCheckBox* a = box();
    auto first = KVXCheckBoxGroup::create({ a });
    auto second = KVXCheckBoxGroup::create();
    first->setSelectedCheckBox(a);
    // A box belongs to one group at a time: joining the second takes it out of the first and, as
    // with any joining, turns it off.
    second->addCheckBoxToGroup(a);
    EXPECT_FALSE(first->contains(a));
    EXPECT_TRUE(second->contains(a));
    EXPECT_FALSE(a->on());
    a->setOn(true);
    second->addCheckBoxToGroup(a); // already a member: not even its state changes
    EXPECT_TRUE(a->on());
    // A weak pointer watches the group without keeping it alive, so the checks below see who else
    // does.
    std::weak_ptr<KVXCheckBoxGroup> kept = second;
    second.reset();
    EXPECT_FALSE(kept.expired()); // the box holds its group
    // After the reset the box held the last strong reference, so deleting it frees the group as
    // well.
    delete a;
    EXPECT_TRUE(kept.expired());
    EXPECT_TRUE(first->checkBoxes().isEmpty());
}

TEST_F(CheckBoxTest, OptionRowMirrorsItsSelectedStateInGreen)
{
    OptionCellView row;
    row.resize(300, 56);
    row.setSelected(true);
    EXPECT_TRUE(row.radioButton->on());
    EXPECT_EQ(row.radioButton->layerState(Layer::onBox)->fillColor, QColor(0x2D, 0xAE, 0x72));
    // The mark lets mouse events through to the row beneath, so a press on it cannot flip it apart
    // from the row's selected state.
    EXPECT_TRUE(row.radioButton->testAttribute(Qt::WA_TransparentForMouseEvents));
    row.setSelected(false);
    EXPECT_FALSE(row.radioButton->on());
    EXPECT_FALSE(row.radioButton->hasLayer(Layer::checkMark));
}
