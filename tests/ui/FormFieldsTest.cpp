/*
 * Tests the form controls by tapping and typing as a user would, then reading their public state.
 * A fixture supplies a 390 x 844 page with a vertical layout, English as the stored language and a
 * helper that puts a widget on the shown page. Many tests cover two situations in turn: the
 * control with no callback, delegate or wiring, where a tap must do no harm, and the same control
 * once connected. Others check what changes made from code do, as opposed to edits by the user,
 * and how sizes and sides are derived.
 */
#include "tests/support/TestDefaults.h"
#include "tests/support/UserTaps.h"
#include "ui/CheckBox.h"
#include "ui/CustomButton.h"
#include "ui/CustomTextFieldView.h"
#include "ui/DropDownView.h"
#include "ui/DropDownViewDelegate.h"
#include "ui/GenderView.h"
#include "ui/Localization.h"
#include "ui/MainButtonWithImage.h"
#include "ui/MirroringLabel.h"
#include "ui/TapAction.h"
#include "ui/TextViewWithPlaceholder.h"
#include "ui/TwoColorVerticalView.h"

#include "platform/uikit/ImageAssets.h"
#include "platform/uikit/ViewTag.h"

#include <QApplication>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// The order of the members matters. The layout is built on the page, so the page comes first, and
// members are destroyed in reverse, so the page and its child widgets go before the defaults do.
struct FormFieldsTest : ::testing::Test {
    TestDefaults defaults;
    QWidget page;
    QVBoxLayout* layout = new QVBoxLayout(&page);
    void SetUp() override
    {
        // Stored before the test body creates a widget, so texts looked up during construction are
        // already the English ones.
        defaults->set(L102Language::defaultsKey, QJsonArray { QStringLiteral("en") });
        page.resize(390, 844);
    }
    // The layout direction belongs to the whole application, so a right-to-left test would
    // otherwise affect the ones after it.
    void TearDown() override { QGuiApplication::setLayoutDirection(Qt::LeftToRight); }
    // The layout makes the widget a child of the page, which then deletes it, so tests must not
    // delete what they add. Showing the page activates the layout, giving the widget a real size
    // and visibility to tap on.
    template <typename W> W* add(W* widget)
    {
        layout->addWidget(widget);
        page.show();
        return widget;
    }
};

// The optional is stored as received, so a tap from a drop-down without a type would show up as an
// empty entry.
struct DropDownHost : QObject, DropDownViewDelegate {
    QList<std::optional<DropDownType>> taps;
    void dropDownViewDidTap(std::optional<DropDownType> type) override { taps << type; }
};

} // namespace

TEST_F(FormFieldsTest, PasswordEyeShowsAndHidesThePassword)
{
    auto* field = add(new CustomTextFieldView);
    field->setUpAsPasswordField();
    EXPECT_EQ(field->textField->echoMode(), QLineEdit::Password);
    EXPECT_EQ(field->iconName(), QStringLiteral("close_eye"));
    EXPECT_TRUE(field->suffixLabel->isHidden());
    // The name checks compare strings only and would pass with a missing picture, so the assets
    // themselves are looked up too.
    ASSERT_TRUE(ImageAssets::exists(QStringLiteral("close_eye")));
    ASSERT_TRUE(ImageAssets::exists(QStringLiteral("open_eye")));

    ASSERT_TRUE(UserTaps::tap(field->iconImageView));
    EXPECT_TRUE(field->isIconSelected);
    EXPECT_EQ(field->textField->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(field->iconName(), QStringLiteral("open_eye"));
    ASSERT_TRUE(UserTaps::tap(field->iconImageView));
    EXPECT_FALSE(field->isIconSelected);
    EXPECT_EQ(field->textField->echoMode(), QLineEdit::Password);
    EXPECT_EQ(field->iconName(), QStringLiteral("close_eye"));
}

TEST_F(FormFieldsTest, TextFieldReportsEditsAndShowsItsUnit)
{
    auto* field = add(new CustomTextFieldView);
    // Half the container's height as radius gives fully round ends.
    EXPECT_DOUBLE_EQ(field->containerCornerRadius(), field->containerView->height() / 2.0);
    field->iconImageView->show();
    ASSERT_TRUE(UserTaps::tap(field->iconImageView)); // no callback: only flips
    EXPECT_TRUE(field->isIconSelected);
    QTest::keyClicks(field->textField, QStringLiteral("12")); // no callback: plain editing
    EXPECT_EQ(field->textField->text(), QStringLiteral("12"));

    QStringList seen;
    field->onValueChange = [&seen](const QString& text) { seen << text; };
    field->suffixLabel->setText(L(QStringLiteral("SAR")));
    QTest::keyClicks(field->textField, QStringLiteral("5"));
    QTest::keyClick(field->textField, Qt::Key_Backspace);
    // Typing 5 after 12 reports 125, and the backspace reports 12. Each callback carries the whole
    // text after the edit, not the key pressed.
    EXPECT_EQ(seen, (QStringList { QStringLiteral("125"), QStringLiteral("12") }));
    field->textField->setText(QStringLiteral("from code"));
    // Text set from code is not reported, so a callback that writes to the field does not call
    // itself again.
    EXPECT_EQ(seen.size(), 2);
    EXPECT_EQ(field->suffixLabel->text(), QStringLiteral("SAR"));
}

TEST_F(FormFieldsTest, PlaceholderFollowsTyping)
{
    auto* notes = add(new TextViewWithPlaceholder);
    notes->setPlaceholderText(QStringLiteral("Tell the passengers"));
    EXPECT_TRUE(notes->placeholderLabel->isVisible());
    QTest::keyClicks(notes, QStringLiteral("a"));
    EXPECT_FALSE(notes->placeholderLabel->isVisible());
    QTest::keyClick(notes, Qt::Key_Backspace);
    EXPECT_TRUE(notes->placeholderLabel->isVisible());
    notes->setPlainText(QStringLiteral("from code")); // no editing: the label stays
    EXPECT_TRUE(notes->placeholderLabel->isVisible());
    EXPECT_EQ(notes->placeholderLabel->x(), 20);
    EXPECT_EQ(notes->placeholderLabel->y(), 18);
}

TEST_F(FormFieldsTest, DropDownNeverEditsAndShowsTheChosenNames)
{
    auto* dropDown = add(new DropDownView);
    dropDown->configureTitle();
    EXPECT_EQ(dropDown->titleLabel->text(), QString());
    EXPECT_EQ(dropDown->dropDownTextField->placeholderText(), QString());
    // Even without a delegate the tap must neither fail nor give the field the focus, since it
    // serves as a button and not as an input.
    ASSERT_TRUE(UserTaps::tap(dropDown->dropDownTextField)); // no delegate
    EXPECT_FALSE(dropDown->dropDownTextField->hasFocus());

    DropDownHost host;
    dropDown->dropDownType = DropDownType::destination;
    dropDown->delegate = &host;
    dropDown->configureTitle();
    EXPECT_EQ(dropDown->titleLabel->text(), L(QStringLiteral("destination")));
    ASSERT_TRUE(UserTaps::tap(dropDown->dropDownTextField));
    EXPECT_EQ(host.taps, (QList<std::optional<DropDownType>> { DropDownType::destination }));
    EXPECT_FALSE(dropDown->dropDownTextField->hasFocus());
    QTest::keyClicks(dropDown->dropDownTextField, QStringLiteral("x"));
    EXPECT_EQ(dropDown->dropDownTextField->text(), QString());

    // The middle model has no name but still takes its place in the joined text, which explains
    // the two commas in a row.
    dropDown->items = NameModels { NameModel::make(QStringLiteral("Riyadh")), NameModel::make(),
        NameModel::make(QStringLiteral("Jeddah")) };
    dropDown->updateSelectedText();
    EXPECT_EQ(dropDown->dropDownTextField->text(), QStringLiteral("Riyadh,,Jeddah"));
    // The raw value has a space and differs from the enumerator's spelling, so stored or received
    // values must be matched against the raw text.
    EXPECT_EQ(DropDownTypes::fromRawValue(QStringLiteral("sort by")), DropDownType::sortBy);
    EXPECT_FALSE(DropDownTypes::fromRawValue(QStringLiteral("sortBy")).has_value());
}

TEST_F(FormFieldsTest, GenderStartsMaleAndTapsSwitchTheBorder)
{
    auto* gender = add(new GenderView);
    EXPECT_TRUE(gender->isMale);
    // Male is preselected but has no border yet. The border marks a choice made by tapping, so
    // isMale and the border have to be checked separately.
    EXPECT_EQ(GenderView::borderWidth(gender->maleButton), 0);
    EXPECT_EQ(gender->titleLabel->text(), L(QStringLiteral("gender_title")));
    ASSERT_TRUE(UserTaps::tap(gender->femaleLabel));
    EXPECT_FALSE(gender->isMale);
    EXPECT_EQ(GenderView::borderWidth(gender->femaleButton), 1);
    EXPECT_EQ(GenderView::borderWidth(gender->maleButton), 0);
    ASSERT_TRUE(UserTaps::tap(gender->femaleButton)); // again: same choice
    EXPECT_FALSE(gender->isMale);
    EXPECT_EQ(GenderView::borderWidth(gender->femaleButton), 1);
    // Styling again removes the border but keeps the choice, so isMale stays false although
    // neither button looks selected.
    gender->styleButtons();
    EXPECT_FALSE(gender->isMale);
    EXPECT_EQ(GenderView::borderWidth(gender->femaleButton), 0);
    ASSERT_TRUE(UserTaps::tap(gender->maleButton));
    EXPECT_TRUE(gender->isMale);
    EXPECT_EQ(GenderView::borderWidth(gender->maleButton), 1);
}

TEST_F(FormFieldsTest, ImageRadioFlipsOnlyOnceWired)
{
    auto* box = add(new CheckBox);
    ASSERT_TRUE(UserTaps::tap(box));
    EXPECT_FALSE(box->isChecked); // made in code: not wired
    box->awakeFromNib();
    ASSERT_TRUE(UserTaps::tap(box));
    EXPECT_TRUE(box->isChecked);
    ASSERT_TRUE(UserTaps::tap(box));
    EXPECT_FALSE(box->isChecked);
    // QIcon has no comparison operator, so both icons are rendered at the same size and compared
    // as images.
    EXPECT_EQ(box->icon().pixmap(24).toImage(), QIcon(box->uncheckedImage).pixmap(24).toImage());
    // A click whose sender is another widget is ignored; without that check the box would flip to
    // checked here.
    box->buttonClickedWithSender(&page);
    EXPECT_FALSE(box->isChecked);
}

TEST_F(FormFieldsTest, CustomButtonRoundsAndSizesByTheScreenHeight)
{
    auto* button = new CustomButton(QStringLiteral("Next"), &page);
    button->resize(300, 44);
    // The radius follows each resize as half the height: 44 gives 22 and 300 gives 150.
    EXPECT_DOUBLE_EQ(button->cornerRadius(), 22);
    button->resize(300, 300);
    EXPECT_DOUBLE_EQ(button->cornerRadius(), 150);
    // The height comes from the 844 of the page and not from the button's current 300. The product
    // 42.2 is cut to 42, as 84.4 is to 84 below.
    EXPECT_EQ(button->sizeHint().height(), 42); // 844 x 0.05
    button->setButtonHeightRatio(0.1);
    // One height for the set-up, the setter and the natural size: 844 x 0.1.
    EXPECT_EQ(button->height(), 84);
    EXPECT_EQ(button->sizeHint().height(), 84);

    button->setCornerPosition(20);
    EXPECT_EQ(button->roundedCorners(), CustomButton::Corners {});
    button->setCornerPosition(0);
    EXPECT_EQ(button->roundedCorners(), CustomButton::Corners {});
    // Position 10 rounds all corners but the first, while 20 and 0 round none. The number is thus
    // a code for a set of corners and not an amount.
    button->setCornerPosition(10);
    EXPECT_EQ(button->roundedCorners(), (CustomButton::Corners { false, true, true, true }));
    button->setCornerPosition(1);
    button->awakeFromNib();
    // Loading replaces the stored position 1 with 9, which stands for all four corners, so a value
    // set before awakeFromNib does not survive it.
    EXPECT_EQ(button->cornerPosition(), 9);
    EXPECT_EQ(button->roundedCorners(), (CustomButton::Corners { true, true, true, true }));
}

TEST_F(FormFieldsTest, ImageButtonPutsTheTitleInsetOnTheReadingSide)
{
    auto* button = add(new MainButtonWithImage);
    button->setImage(QPixmap());
    button->layoutSubviews();
    EXPECT_TRUE(button->image().isNull()); // no image stays none
    // QMargins takes left, top, right and bottom, so the 15 is on the left here and moves to the
    // right once the direction is reversed.
    EXPECT_EQ(button->titleEdgeInsets(), QMargins(15, 0, 0, 0));
    button->setLayoutDirection(Qt::RightToLeft);
    EXPECT_EQ(button->titleEdgeInsets(), QMargins(0, 0, 15, 0));
}

TEST_F(FormFieldsTest, MirroringLabelAlignsOnlyWithANegativeTag)
{
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    L102Localizer::installLanguageSwitch();
    page.setLayoutDirection(Qt::RightToLeft);
    auto* mirrored = add(new QLabel(QStringLiteral("a")));
    auto* kept = add(new QLabel(QStringLiteral("b")));
    setViewTag(mirrored, -1);
    mirrored->setAlignment(Qt::AlignCenter);
    kept->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    new MirroringLabel(mirrored);
    new MirroringLabel(kept);
    // One more pixel of width makes the page lay out its labels again, and the event loop then
    // delivers the pending events before the alignments are read.
    page.resize(391, 844);
    QApplication::processEvents();
    // Qt swaps plain left and right in a right-to-left widget. AlignAbsolute switches that off, so
    // the label with the negative tag sits at the physical right, while the untagged one keeps its
    // flag.
    EXPECT_EQ(mirrored->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignAbsolute | Qt::AlignRight);
    EXPECT_EQ(kept->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
}

TEST_F(FormFieldsTest, ASecondTapActionReplacesTheFirst)
{
    auto* label = add(new QLabel(QStringLiteral("tap me")));
    // A label that lets mouse events through would never see the tap, so addTapAction has to clear
    // this attribute itself.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    QStringList runs;
    addTapAction(label, [&runs]() { runs << QStringLiteral("first"); });
    addTapAction(label, [&runs]() { runs << QStringLiteral("second"); });
    EXPECT_FALSE(label->testAttribute(Qt::WA_TransparentForMouseEvents));
    ASSERT_TRUE(UserTaps::tap(label));
    EXPECT_EQ(runs, QStringList { QStringLiteral("second") });
    TapAction::handleTapGesture(&page); // nothing stored: nothing happens
}

TEST_F(FormFieldsTest, TwoColourBandsMeetAtHalfTheHeight)
{
    // An odd height shows that the halves are not rounded: 11 gives 5.5 for both the end of the
    // top band and the start of the bottom one, leaving no gap or overlap.
    EXPECT_DOUBLE_EQ(TwoColorVerticalView::topBand(QSizeF(10, 11)).height(), 5.5);
    EXPECT_DOUBLE_EQ(TwoColorVerticalView::bottomBand(QSizeF(10, 11)).top(), 5.5);
}
