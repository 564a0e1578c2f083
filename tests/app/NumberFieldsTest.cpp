/*
 * Feeds Arabic-Indic digits into number fields across the app's screens and expects ASCII digits
 * back. A table pairs each field with two functions, one that builds its host widget and one that
 * finds the field in it. The single test walks that table, shows a new host for each row, sends
 * key events and, where the field takes more than one digit, also sets text directly. A further
 * number field is covered by adding a row.
 */
#include "auth/ConfirmationCodePopupVC.h"
#include "auth/VerificationTextFieldsView.h"
#include "cars/AddCarViewController.h"
#include "platform/CheckoutSettings.h"
#include "platform/uikit/CardSheetVC.h"
#include "prebook/AddOfferView.h"
#include "prebook/OfferTextField.h"
#include "tests/support/shell/AppDelegateFixture.h"
#include "tourism/AddEditTourGuideVC.h"
#include "ui/AppColors.h"
#include "ui/PhoneView.h"
#include "wallet/ChargeVC.h"
#include "wallet/PaymentTypesVC.h"
#include "wallet/PayoutConfirmationCodePopupVC.h"
#include "wallet/PayoutVC.h"
#include "wallet/WithdrawMoneyVC.h"

#include <QLineEdit>
#include <QTest>
#include <functional>
#include <memory>

namespace {

// One number field of the app: the widget that holds it (made fresh for each case) and
// how to find the field in it.
struct NumberFieldCase {
    const char* name;
    // Returns a new widget that the caller owns.
    std::function<QWidget*()> make;
    // Must be given the widget from make of the same row: the lookups use static_cast, so a widget
    // of another class would be undefined behaviour.
    std::function<QLineEdit*(QWidget*)> field;
};

// Loads the view before handing the screen over, so that fields built during loading exist when
// the row's lookup runs. The phone, verification digit and offer views do not go through here and
// are used as constructed.
template <typename Screen> QWidget* loaded(Screen* screen)
{
    screen->loadViewIfNeeded();
    return screen;
}

QString arabic(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// Typing as a keyboard of any script does: one key event per character, carrying its text.
void type(QWidget* widget, const QString& text)
{
    // The key code is Key_unknown for each character, so the field has only the event's text to go
    // by. Each Arabic-Indic digit is a single QChar, so one digit makes one event.
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

const QList<NumberFieldCase>& numberFields()
{
    // Built on the first call and then shared. It holds functions, not widgets, so no widget is
    // constructed until its row is run.
    static const QList<NumberFieldCase> cases {
        { "phone", [] { return new PhoneView; },
            [](QWidget* w) { return static_cast<PhoneView*>(w)->phoneTextField.data(); } },
        { "verification code digit", [] { return new VerificationTextFieldsView; },
            [](QWidget* w) {
                // Only the first box of this view is tested.
                return static_cast<VerificationTextFieldsView*>(w)->textField1.data();
            } },
        { "account code",
            [] { return loaded(new ConfirmationCodePopupVC(VerifyUserItemType::phone)); },
            [](QWidget* w) {
                return static_cast<ConfirmationCodePopupVC*>(w)->codeTextField.data();
            } },
        { "prebooking offer price", [] { return new AddOfferView; },
            [](QWidget* w) { return static_cast<AddOfferView*>(w)->offerTextField.data(); } },
        { "guide years",
            [] {
                return loaded(new AddEditTourGuideVC(
                    QStringLiteral("register_as_vondar"), AppColors::main()));
            },
            [](QWidget* w) {
                return static_cast<AddEditTourGuideVC*>(w)->expericenceTextField.data();
            } },
        { "guide hour cost",
            [] {
                return loaded(new AddEditTourGuideVC(
                    QStringLiteral("register_as_vondar"), AppColors::main()));
            },
            [](QWidget* w) {
                return static_cast<AddEditTourGuideVC*>(w)->hourCostTextField.data();
            } },
        { "car serial number",
            [] {
                return loaded(new AddCarViewController(
                    QStringLiteral("add_car_button_title"), AppColors::main()));
            },
            [](QWidget* w) {
                return static_cast<AddCarViewController*>(w)->carSequenceNumTextField.data();
            } },
        { "wallet top-up amount", [] { return loaded(new PaymentTypesVC); },
            [](QWidget* w) { return static_cast<PaymentTypesVC*>(w)->amountTextField.data(); } },
        { "wallet charge code", [] { return loaded(new ChargeVC(ChargeTypeEnum::copoun())); },
            [](QWidget* w) { return static_cast<ChargeVC*>(w)->moneyAmountTextField.data(); } },
        { "payout amount",
            [] {
                return loaded(new PayoutVC(QStringLiteral("withdraw_button"), AppColors::main()));
            },
            [](QWidget* w) { return static_cast<PayoutVC*>(w)->amountTextField.data(); } },
        { "payout code",
            [] {
                return loaded(new PayoutConfirmationCodePopupVC(QStringLiteral("+966501234567")));
            },
            [](QWidget* w) {
                return static_cast<PayoutConfirmationCodePopupVC*>(w)->codeTextField.data();
            } },
        { "withdrawal amount",
            [] {
                return loaded(
                    new WithdrawMoneyVC(QStringLiteral("withdraw_button"), AppColors::main()));
            },
            [](QWidget* w) {
                return static_cast<WithdrawMoneyVC*>(w)->moneyAmountTextField.data();
            } },
        { "withdrawal IBAN",
            [] {
                return loaded(
                    new WithdrawMoneyVC(QStringLiteral("withdraw_button"), AppColors::main()));
            },
            [](QWidget* w) {
                return static_cast<WithdrawMoneyVC*>(w)->ibanNumberTextField.data();
            } },
        { "card number", [] { return loaded(new CardSheetVC(CheckoutSettings {})); },
            [](QWidget* w) { return static_cast<CardSheetVC*>(w)->cardNumber.data(); } },
        { "card code", [] { return loaded(new CardSheetVC(CheckoutSettings {})); },
            [](QWidget* w) { return static_cast<CardSheetVC*>(w)->cardCvv.data(); } },
    };
    return cases;
}

// Adds nothing to the fixture, but gives the test a suite name of its own.
struct NumberFieldsTest : AppDelegateFixture { };

} // namespace

// Whatever keyboard the digits come from, and whether they are typed, pasted or set by
// the screen, every number field holds them as ASCII digits.
TEST_F(NumberFieldsTest, EveryNumberFieldHoldsArabicIndicDigitsAsAscii)
{
    for (const NumberFieldCase& c : numberFields()) {
        SCOPED_TRACE(c.name);
        // Owns the whole widget tree, so the field is freed with it at the end of the row.
        std::unique_ptr<QWidget> host(c.make());
        host->resize(390, 844);
        // Shown before setFocus(), since a hidden widget cannot hold the focus.
        host->show();
        QLineEdit* field = c.field(host.get());
        // A missing field ends the whole test, not just this row, because the lines below
        // dereference it.
        ASSERT_NE(field, nullptr);
        field->setFocus();
        type(field, arabic("٧"));
        EXPECT_EQ(field->text(), QStringLiteral("7"));
        // A single-digit box takes one digit at a time; the others take a second one,
        // mixed with a Western digit.
        if (field->maxLength() > 1 && !qobject_cast<VerificationTextFieldsView*>(host.get())) {
            // The field already holds 7 and typing adds to it, so "٥" and then "1" give 751.
            type(field, arabic("٥") + u'1');
            EXPECT_EQ(field->text(), QStringLiteral("751"));
            // setText() involves no key events and replaces 751 instead of adding to it, so this
            // covers text set by a screen.
            field->setText(arabic("٢٠"));
            EXPECT_EQ(field->text(), QStringLiteral("20"));
        }
    }
}
