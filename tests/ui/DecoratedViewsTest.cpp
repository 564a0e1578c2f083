/*
 * Exercises small decorated widgets, table and collection cells and the search for the top view
 * controller, without a full screen around them. Most tests build a view, give it a size or a
 * style, and read back the geometry or look it computed. Several views do part of their work in a
 * queued call, so a test has to run the event loop before the result exists. When the loop runs
 * relative to a resize is therefore part of what is checked.
 */
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/TabBarController.h"
#include "platform/uikit/ViewController.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/UserTaps.h"
#include "ui/BaseCollectionViewCellWithShadow.h"
#include "ui/BaseTableViewCell.h"
#include "ui/BaseTableViewCellWithIdentifier.h"
#include "ui/DashedLineView.h"
#include "ui/DashedLineView2.h"
#include "ui/DesignableUITextField.h"
#include "ui/EdgeInsetLabel.h"
#include "ui/ImageView.h"
#include "ui/RoundedView.h"
#include "ui/ShadowLayer.h"
#include "ui/ShadowView.h"
#include "ui/SwitchView.h"
#include "ui/ViewControllerExtensions.h"
#include "ui/ViewStyle.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Q_OBJECT gives the struct a meta-object carrying its own class name, the text the identifier
// test expects. Because the macro stands in a .cpp file, the .moc include at the end is needed to
// link.
struct ProgramTableViewCell : BaseTableViewCellWithIdentifier {
    Q_OBJECT
};

struct LaidOutRow : BaseTableViewCell {
    // A cell made in code is not loaded from a nib, so the constructor makes that call itself. The
    // selection test compares such a row with a plain cell that never had it.
    LaidOutRow() { awakeFromNib(); }
};

struct ShadowCell : BaseCollectionViewCellWithShadow {
    ShadowCell() { awakeFromNib(); }
};

QImage icon()
{
    QImage image(12, 12, QImage::Format_ARGB32);
    image.fill(Qt::black);
    return image;
}

} // namespace

TEST(DecoratedViewsTest, RoundedViewRoundsTheCornersOfItsStyle)
{
    // A radius of 0 means that none is set on the view, in which case the expected effective
    // radius is 24.
    const struct {
        int style;
        qreal radius;
        ViewType type;
    } cases[] = { { 5, 0, ViewType::All }, { 1, 12, ViewType::Bottom }, { 0, 0, ViewType::Top } };
    for (const auto& c : cases) {
        RoundedView view;
        if (c.radius)
            ViewStyle::of(&view)->setCornerRadius(c.radius);
        view.resize(100, 100);
        view.setCornerStyle(c.style);
        EXPECT_EQ(view.cornerValue(), c.type);
        EXPECT_EQ(view.effectiveRadius(), c.radius ? c.radius : 24);
        // The mask leaves out exactly the rounded corners.
        const QRegion mask = view.mask();
        // With Bottom and radius 12 the lower right arc is centred near (88, 88). Point (98, 98)
        // lies about 14 away, so it is cut off while (1, 1) stays. With Top and radius 24 it is
        // the other way round, and with All both points are cut off.
        EXPECT_EQ(mask.contains(QPoint(1, 1)), c.type == ViewType::Bottom);
        EXPECT_EQ(mask.contains(QPoint(98, 98)), c.type == ViewType::Top);
    }
}

TEST(DecoratedViewsTest, ShadowViewKeepsASetRadiusAndSetsItsShadowAfterLayout)
{
    ShadowView plain, rounded;
    ViewStyle::of(&rounded)->setCornerRadius(16);
    for (ShadowView* view : { &plain, &rounded }) {
        view->resize(100, 50);
        view->show();
    }
    EXPECT_EQ(ShadowLayer::find(&plain), nullptr); // queued after the layout pass
    // Runs the queued shadow set-up. The default radius of 7 is filled in by now, while the 16 set
    // beforehand must survive.
    QApplication::processEvents();
    EXPECT_EQ(ViewStyle::of(&plain)->cornerRadius(), 7);
    EXPECT_EQ(ViewStyle::of(&rounded)->cornerRadius(), 16);
    const ShadowLayer* layer = ShadowLayer::find(&plain);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->look().offset, QPointF(0, 3));
    EXPECT_EQ(layer->look().colour.red(), 0xEB);
    EXPECT_EQ(layer->look().cornerRadius, 7);
}

TEST(DecoratedViewsTest, SwitchTapAsksTheHostAndChangesNothingItself)
{
    SwitchView view;
    view.resize(130, 33);
    view.isAvailable = true;
    view.updateAppearance();
    std::optional<bool> asked;
    view.onTap = [&](bool available) { asked = available; };
    ASSERT_TRUE(UserTaps::tapAt(&view, QPoint(60, 15)));
    // The callback receives the opposite of the current state, here false because the view is
    // available. The view keeps its own state until the host sets isAvailable and calls
    // updateAppearance, as the second half does.
    EXPECT_EQ(asked, false);
    EXPECT_TRUE(view.isAvailable);
    EXPECT_EQ(view.stackView->indexOf(view.imageView.data()), 0); // the knob at the start

    view.isAvailable = false;
    view.updateAppearance();
    EXPECT_EQ(view.stackView->indexOf(view.label.data()), 0);
    EXPECT_EQ(view.stackView->indexOf(view.imageView.data()), 1);
}

TEST(DecoratedViewsTest, DashedLinesFollowTheirBounds)
{
    DashedLineView late;
    QApplication::processEvents(); // the line is made for the zero size of that moment
    // The resize comes after the queued call has run, so the line keeps its zero length. The
    // separator below has its size before the loop runs and gets the full 200.
    late.resize(200, 1);
    ASSERT_TRUE(late.line());
    EXPECT_EQ(late.line()->length(), 0);

    DashedLineView separator(QRect(0, 0, 200, 1));
    QApplication::processEvents();
    EXPECT_EQ(separator.line(), QLineF(0, 0, 200, 1));
    separator.resize(300, 40);
    EXPECT_EQ(separator.line(), QLineF(0, 0, 200, 1)); // drawn once

    DashedLineView2 vertical;
    vertical.resize(1, 30);
    // The line runs along the longer side through the middle of the shorter one, whose length is
    // the stroke width. A 1 x 30 view gives x = 0.5 and width 1; a 30 x 2 view gives y = 1 and
    // width 2.
    EXPECT_EQ(vertical.segment(), QLineF(0.5, 0, 0.5, 30));
    EXPECT_EQ(vertical.strokeWidth(), 1);
    vertical.resize(30, 2);
    EXPECT_EQ(vertical.segment(), QLineF(0, 1, 30, 1));
    EXPECT_EQ(vertical.strokeWidth(), 2);
}

TEST(CellsTest, IdentifiersSelectionAndShadow)
{
    EXPECT_EQ(BaseTableViewCellWithIdentifier::identifier<ProgramTableViewCell>(),
        QStringLiteral("ProgramTableViewCell"));
    ProgramTableViewCell program;
    EXPECT_EQ(program.reuseIdentifier(), QStringLiteral("ProgramTableViewCell"));

    BaseTableViewCell plain;
    EXPECT_EQ(plain.selectionStyle(), BaseTableViewCell::SelectionStyle::defaultStyle);
    LaidOutRow row;
    EXPECT_EQ(row.selectionStyle(), BaseTableViewCell::SelectionStyle::none);

    ShadowCell cell;
    const ViewStyle* style = ViewStyle::find(&cell);
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->shadowColor(), QColor(0x0a, 0x0a, 0x68));
    EXPECT_FLOAT_EQ(style->shadowOpacity(), 0.05f);
    EXPECT_EQ(style->shadowOffset(), QPointF(0, 0));
}

TEST(SmallViewsTest, InsetLabelAndDesignableField)
{
    QLabel plain(QStringLiteral("Riyadh"));
    EdgeInsetLabel inset;
    inset.setText(QStringLiteral("Riyadh"));
    inset.setTextInsets(QMargins(8, 8, 8, 8));
    // Insets of 8 on both sides add 16 to the width and 16 to the height.
    EXPECT_EQ(inset.sizeHint(), plain.sizeHint() + QSize(16, 16));

    for (Qt::LayoutDirection direction : { Qt::LeftToRight, Qt::RightToLeft }) {
        // The direction is application-wide and is set before the field is built, since the field
        // picks the currency's side from it. It is put back after the loop for the tests that
        // follow.
        QGuiApplication::setLayoutDirection(direction);
        DesignableUITextField field;
        field.resize(300, 50);
        field.setCurrencySymbol(QStringLiteral("SAR"));
        const bool rtl = direction == Qt::RightToLeft;
        EXPECT_EQ(field.leftView() != nullptr, rtl);
        EXPECT_EQ(field.rightView() != nullptr, !rtl);
        QWidget* currency = rtl ? field.leftView() : field.rightView();
        ASSERT_NE(currency, nullptr);
        EXPECT_EQ(currency->findChild<QLabel*>()->text(), QStringLiteral("SAR"));
        field.setLeftImage(icon());
        // The image container replaces whatever stood on the left.
        ASSERT_NE(field.leftView(), nullptr);
        // Finding no label shows that the currency container is gone from the left side in the
        // right-to-left pass, not merely covered by the image.
        EXPECT_EQ(field.leftView()->findChild<QLabel*>(), nullptr);
        EXPECT_EQ(field.leftView()->width(), 22);
        EXPECT_EQ(field.textMargins(), QMargins(15, 0, 15, 0));
    }
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

TEST(SmallViewsTest, TopViewControllerLooksIntoContainersFirst)
{
    EXPECT_EQ(ViewControllerExtensions::topViewController(nullptr), nullptr);
    auto* tabs = new TabBarController;
    auto* screen = new ViewController;
    auto* navigation = new NavigationController(new ViewController);
    // The screen is pushed over a root controller, so returning the root instead of the top of the
    // stack would fail the check.
    navigation->pushViewController(screen, false);
    tabs->setViewControllers({ navigation });
    EXPECT_EQ(ViewControllerExtensions::topViewController(tabs), screen);

    NavigationController empty;
    // With nothing on its stack, a navigation controller reports itself rather than null.
    EXPECT_EQ(empty.topMostViewController(), &empty);
    delete tabs;
}

#include "DecoratedViewsTest.moc"
