/*
 * Drives the widgets that enter, show and list price offers with key events, pastes and taps, and
 * checks the texts and callbacks that result. AmountFilter feeds the price field of an
 * AddOfferView, and SendOffer builds on it to record the order of the view's closures. The
 * remaining tests fill a MyOfferView with bill rows and a single reused table row with several
 * offers. Every test keeps a TestDefaults alive around its views.
 */
#include "platform/PriceModel.h"
#include "prebook/AddOfferView.h"
#include "prebook/CaptainOfferCellFill.h"
#include "prebook/MyOfferView.h"
#include "prebook/OfferTextField.h"
#include "prebook/OffersHeader.h"
#include "prebook/PrebookOfferTableViewCell.h"
#include "prebook/core/PrebookOfferTableViewCellDelegate.h"
#include "prebook/core/PrebookingOffer.h"
#include "tests/support/TestDefaults.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/UserTaps.h"
#include "ui/DashedLineView.h"
#include "ui/ImageView.h"
#include "ui/Localization.h"
#include "ui/PriceView.h"
#include "ui/ViewStyle.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct AmountFilter : ::testing::Test {
    // The member order matters: the defaults exist before the view is built and outlast it, and
    // the reference to the field can be bound only once the view exists.
    TestDefaults defaults;
    AddOfferView view;
    OfferTextField& field = *view.offerTextField;

    // Key presses carrying each character, as a keyboard of any language sends them.
    void type(const QString& text)
    {
        // One event per character, with an unknown key code, so only the text can identify it.
        // Each is judged against what the earlier ones left in the field.
        for (QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(&field, &press);
        }
    }
    void paste(const QString& text)
    {
        // Goes through the clipboard and the platform's paste shortcut, so the whole text arrives
        // as one insertion.
        QGuiApplication::clipboard()->setText(text);
        QTest::keySequence(&field, QKeySequence::Paste);
    }
};

TEST_F(AmountFilter, TypedTextKeepsSevenDigitsAndTwoDecimals)
{
    struct Case {
        QString typed;
        QString kept;
    };
    // A refused character is dropped and typing goes on. In "1.2.3" the second point is refused
    // and the 3 becomes the second decimal, giving 1.23; in "1e3" the e is lost and 13 remains.
    const QList<Case> cases {
        { QStringLiteral("12345678"), QStringLiteral("1234567") },
        { QStringLiteral("1234567.891"), QStringLiteral("1234567.89") },
        { QStringLiteral("."), QStringLiteral(".") },
        { QStringLiteral(".5"), QStringLiteral(".5") },
        { QStringLiteral("1.2.3"), QStringLiteral("1.23") },
        { QStringLiteral("1,5"), QStringLiteral("15") },
        { QStringLiteral("1e3"), QStringLiteral("13") },
        { QStringLiteral("a"), QString() },
        { QStringLiteral("1\u066B5"), QStringLiteral("15") },
        // Arabic-Indic digits pass the filter and become ASCII as they are typed.
        { QStringLiteral("\u0661\u0665\u0660"), QStringLiteral("150") },
    };
    for (const Case& c : cases) {
        field.clear();
        type(c.typed);
        EXPECT_EQ(field.text(), c.kept) << c.typed.toStdString();
    }
}

TEST_F(AmountFilter, PasteIsJudgedWholeAndDeletionsPassUnchecked)
{
    paste(QStringLiteral("150"));
    EXPECT_EQ(field.text(), QStringLiteral("150"));
    field.clear();
    // Refused as a whole for its third decimal. Typed key by key the same text would leave 150.75.
    paste(QStringLiteral("150.755"));
    EXPECT_EQ(field.text(), QString());
    type(QStringLiteral("15"));
    // Behind the 15 this would make 150.755, so the paste is refused and the field stays as it
    // was.
    paste(QStringLiteral("0.755"));
    EXPECT_EQ(field.text(), QStringLiteral("15"));

    field.setText(QStringLiteral("1234567.5"));
    // Position 8 is just behind the point, so Backspace removes the point and joins the rest to
    // eight digits, one more than typing allows.
    field.setCursorPosition(8);
    QTest::keyClick(&field, Qt::Key_Backspace);
    EXPECT_EQ(field.text(), QStringLiteral("12345675"));

    // An input-method commit is an insertion like any other.
    field.clear();
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("1e"));
    QCoreApplication::sendEvent(&field, &commit);
    // The commit is judged whole like a paste, so not even its valid 1 is kept.
    EXPECT_EQ(field.text(), QString());

    // The range given by 1 and 5 runs past the two characters of the text. An insertion there is
    // refused, while an empty replacement, a deletion, passes all the same.
    EXPECT_FALSE(AddOfferView::shouldChangeCharacters(QStringLiteral("12"), 1, 5, u"3"_qs));
    EXPECT_TRUE(AddOfferView::shouldChangeCharacters(QStringLiteral("12"), 1, 5, QString()));
}

struct SendOffer : AmountFilter {
    // Both closures append to one list, which makes their order visible.
    QStringList reports;
    void SetUp() override
    {
        view.didEndEditing = [this](const QString& text) { reports << u"end:"_qs + text; };
        view.didTapOnSubmitOffer = [this] { reports << u"submit"_qs; };
        // A fatal failure in SetUp() keeps the test body from running, so no tap is tried on a
        // view that did not appear.
        ASSERT_TRUE(showOnScreen(&view));
    }
};

TEST_F(SendOffer, EndsEditingFirstThenSubmits)
{
    // Sent by hand so that an edit is under way, which the tap on the button then has to end.
    QFocusEvent focusIn(QEvent::FocusIn);
    QCoreApplication::sendEvent(&field, &focusIn);
    type(QStringLiteral("120"));
    ASSERT_TRUE(UserTaps::tap(view.addOfferButton));
    EXPECT_EQ(reports, QStringList({ u"end:120"_qs, u"submit"_qs }));

    reports.clear();
    // No edit is open any more, so the second tap reports the submission alone.
    ASSERT_TRUE(UserTaps::tap(view.addOfferButton));
    EXPECT_EQ(reports, QStringList({ u"submit"_qs }));

    // A new closure replaces the old one; none set does nothing.
    view.didTapOnSubmitOffer = [this] { reports << u"second"_qs; };
    ASSERT_TRUE(UserTaps::tap(view.addOfferButton));
    EXPECT_EQ(reports.last(), u"second"_qs);
    // Neither this view nor the next has closures set; that the taps go through is the whole
    // check.
    AddOfferView bare;
    ASSERT_TRUE(showOnScreen(&bare));
    ASSERT_TRUE(UserTaps::tap(bare.addOfferButton));
    MyOfferView mine;
    ASSERT_TRUE(showOnScreen(&mine));
    ASSERT_TRUE(UserTaps::tap(mine.deleteOfferButton));
}

TEST(OfferPanels, TextsAndBillRows)
{
    TestDefaults defaults;
    AddOfferView add;
    EXPECT_EQ(add.titleLabel->text(), L(u"enter_your_offer"_qs));
    EXPECT_EQ(add.offerTextField->placeholderText(), L(u"enter_your_offer"_qs));
    EXPECT_EQ(add.addOfferButton->text(), L(u"send_offer"_qs));
    EXPECT_TRUE(add.hintLabel->text().isEmpty());

    MyOfferView mine;
    ASSERT_TRUE(showOnScreen(&mine));
    EXPECT_EQ(mine.titleLabel->text(), L(u"your_prebooking_offer"_qs));
    EXPECT_EQ(mine.deleteOfferButton->text(), L(u"delete_offer"_qs));
    EXPECT_TRUE(mine.offerStatusLabel->text().isEmpty());
    int deletes = 0;
    mine.didTapOnDeleteOffer = [&] { ++deletes; };
    ASSERT_TRUE(UserTaps::tap(mine.deleteOfferButton));
    EXPECT_EQ(deletes, 1);

    // Turns the panel's rows into comparable text. A view that is neither a price row nor a dashed
    // line becomes "?", so it fails the comparison and is not skipped.
    auto kinds = [&] {
        QStringList out;
        for (QWidget* view : mine.arrangedSubviews()) {
            if (auto* row = qobject_cast<PriceView*>(view))
                out << row->valueLabel->text();
            else
                out << (qobject_cast<DashedLineView*>(view) ? u"line"_qs : u"?"_qs);
        }
        return out;
    };
    const PriceModel captain { u"total_price_for_Driver"_qs, u"100.00"_qs, MeasureType::price };
    const PriceModel passenger { u"total_price_for_passenger"_qs, u"115.00"_qs,
        MeasureType::price };
    const QString sar = L(u"SAR"_qs);
    // A line separates neighbouring prices: two prices make three views, one makes one, and none
    // leaves the panel empty.
    mine.configureBillInfo({ captain, passenger });
    EXPECT_EQ(kinds(), QStringList({ u"100.00 "_qs + sar, u"line"_qs, u"115.00 "_qs + sar }));
    // The same bill again replaces the rows, so there are still three views, not six.
    mine.configureBillInfo({ captain, passenger });
    EXPECT_EQ(kinds().size(), 3);
    mine.configureBillInfo({ passenger });
    EXPECT_EQ(kinds(), QStringList({ u"115.00 "_qs + sar }));
    mine.configureBillInfo({});
    EXPECT_TRUE(kinds().isEmpty());
}

// Notes the kind of tap together with the row that sent it, so a test sees the order and that the
// row passes itself.
struct RowReports : QObject, PrebookOfferTableViewCellDelegate {
    QList<std::pair<QString, PrebookOfferTableViewCell*>> taps;
    void didTapRejectOffer(PrebookOfferTableViewCell* cell) override
    {
        taps.append({ u"reject"_qs, cell });
    }
    void didTapAcceptOffer(PrebookOfferTableViewCell* cell) override
    {
        taps.append({ u"accept"_qs, cell });
    }
};

PrebookingOffer offerFrom(const char* json)
{
    // value() throws when the offer does not decode, so a bad literal fails the test at once.
    return PrebookingOffer::fromJson(QJsonDocument::fromJson(json).object()).value();
}

TEST(OfferRow, FillSetsEveryElementForEachOffer)
{
    TestDefaults defaults;
    PrebookOfferTableViewCell row;
    const QString noRate = L(u"no_rate"_qs);
    auto trips = [](int n) { return Lplural(QStringLiteral("%d_trips"), n); };
    struct Case {
        const char* json;
        QString price, name, rate, count;
        bool buttonsHidden;
    };
    // 99.999 shows as 99.99, so the price is cut to two decimals, not rounded. A rate of 4 becomes
    // 4.0, while 0 or a missing rate gives the no-rate text. The buttons are hidden for status 2;
    // status 1, 3 and none leave them.
    const QList<Case> cases {
        { R"({"Id":5,"OfferCostWithCommission":115,"PrebookingOfferStatusId":1,
              "Driver":{"Name":"Khalid","TotalRate":4.5,"TotalCount":31,
                        "ProfilePhoto":"http://127.0.0.1:9/khalid.png"}})",
            u"115.00 "_qs, u"Khalid"_qs, u"4.5"_qs, trips(31), false },
        { R"({"OfferCostWithCommission":99.999,"PrebookingOfferStatusId":2,
              "Driver":{"Name":"Omar","TotalRate":4}})",
            u"99.99 "_qs, u"Omar"_qs, u"4.0"_qs, trips(0), true },
        { R"({"PrebookingOfferStatusId":3,"Driver":{"Name":"Ali","TotalRate":0}})", u"0.00 "_qs,
            u"Ali"_qs, noRate, trips(0), false },
        { R"({})", u"0.00 "_qs, QString(), noRate, trips(0), false },
    };
    // Rows are reused: each fill follows the one before on the same row.
    for (const Case& c : cases) {
        fill(row, offerFrom(c.json));
        EXPECT_EQ(row.offerPriceLabel->text(), c.price + L(u"SAR"_qs)) << c.json;
        EXPECT_EQ(row.captainNameLabel->text(), c.name) << c.json;
        EXPECT_EQ(row.captainRateLabel->text(), c.rate) << c.json;
        EXPECT_EQ(row.captainTripsCountLabel->text(), c.count) << c.json;
        // isHidden() tells whether the stack itself was hidden, so it works before the row is on
        // screen, where isVisible() would be false for every case.
        EXPECT_EQ(row.buttonsStackView->isHidden(), c.buttonsHidden) << c.json;
        // Only the first offer has a photo. The later fills must clear the address, or the reused
        // row would keep the previous captain's picture.
        const bool remote = c.json == cases.first().json;
        EXPECT_EQ(row.captainImageView->requestedAddress().isEmpty(), !remote) << c.json;
    }
    // The last offer had no photo, yet the view still holds an image to show.
    EXPECT_FALSE(row.captainImageView->image().isNull());

    ASSERT_TRUE(showOnScreen(&row));
    RowReports reports;
    ASSERT_TRUE(UserTaps::tap(row.acceptButton)); // no delegate yet
    row.delegate = &reports;
    ASSERT_TRUE(UserTaps::tap(row.acceptButton));
    ASSERT_TRUE(UserTaps::tap(row.rejectButton));
    // Two and not three: the tap made before the delegate was set has left no report.
    ASSERT_EQ(reports.taps.size(), 2);
    EXPECT_EQ(reports.taps[0], std::make_pair(u"accept"_qs, &row));
    EXPECT_EQ(reports.taps[1], std::make_pair(u"reject"_qs, &row));
    EXPECT_EQ(row.reuseIdentifier(), u"PrebookOfferTableViewCell"_qs);
    EXPECT_EQ(row.acceptButton->text(), L(u"Accept"_qs));
    EXPECT_EQ(row.rejectButton->text(), L(u"reject_trip_button"_qs));

    row.show();
    // At 60 by 40 the expected radius is 20, half of the shorter side.
    row.captainImageView->setFixedSize(60, 40);
    EXPECT_EQ(ViewStyle::of(row.captainImageView)->cornerRadius(), 20);
    EXPECT_EQ(OffersHeader::reuseIdentifier(), u"OffersHeader"_qs);
}

} // namespace
