/*
 * Hosts a PhoneView in a small form and drives it with key presses, pastes and taps. The form is
 * delegate to both the field and the country picker: a tap on the code group opens the country
 * list, and a choice there comes back through the picker and refreshes the flag and code. The
 * tests cover which characters the field lets in, its left-to-right layout under Arabic, and the
 * country and number that the form submits. The language has to be set before the form is opened
 * or the picker is created, and the stand-alone tests check digit conversion and the country data
 * directly.
 */
#include "ui/PhoneView.h"
#include "platform/StringExtensions.h"
#include "platform/uikit/Animations.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/ViewController.h"
#include "platform/uikit/Window.h"
#include "tests/support/TestDefaults.h"
#include "tests/support/UserTaps.h"
#include "ui/CountryListVC.h"
#include "ui/CountryPickerView.h"
#include "ui/CountryPickerViewDataSource.h"
#include "ui/CountryPickerViewDelegate.h"
#include "ui/Localization.h"
#include "ui/PhoneViewDelegate.h"

#include <QApplication>
#include <QClipboard>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A form hosting the field the way the login and sign-up forms do.
class PhoneForm : public ViewController,
                  public PhoneViewDelegate,
                  public CountryPickerViewDelegate,
                  public CountryPickerViewDataSource {
public:
    // Becomes null by itself when the view is destroyed.
    QPointer<PhoneView> phoneView;
    // Created without a parent widget, so this pointer is what owns it.
    std::unique_ptr<CountryPickerView> countryPicker;
    struct Submitted {
        QString regionCode, phoneCode, number;
    };

    // Ends editing first, then reads the code from the picker and not from the label, so the
    // result holds what the picker has selected.
    Submitted submit()
    {
        phoneView->phoneTextField->clearFocus();
        const Country c = countryPicker->selectedCountry();
        return { c.code, c.phoneCode, phoneView->phoneTextField->text() };
    }

protected:
    void viewDidLoad() override
    {
        phoneView = new PhoneView(this);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(16, 100, 16, 16);
        layout->addWidget(phoneView);
        layout->addStretch(1);
        phoneView->delegate = this;
        // Set explicitly so that the view does not take over the right-to-left direction of the
        // application in Arabic.
        phoneView->setLayoutDirection(Qt::LeftToRight);
        countryPicker = std::make_unique<CountryPickerView>(rect());
        countryPicker->setCountryByPhoneCode(QStringLiteral("+966"));
        // The delegate is attached only below, so the first country has to be shown by a direct
        // call.
        refreshCountry();
        countryPicker->delegate = this;
        countryPicker->dataSource = this;
    }
    void phoneViewDidTapCountryCode() override { countryPicker->showCountriesList(this); }
    // Ignores the country passed in and asks the picker again, which relies on the picker having
    // updated its selection before it calls.
    void countryPickerViewDidSelectCountry(CountryPickerView*, const Country&) override
    {
        refreshCountry();
    }

private:
    void refreshCountry()
    {
        const Country c = countryPicker->selectedCountry();
        phoneView->countryImageView->setPixmap(c.flagImage(24));
        phoneView->countryCodeLLabel->setText(c.phoneCode);
    }
};

// Types each character as its own key press, like the phone's keyboard (also letters
// outside ASCII).
void type(QWidget* widget, const QString& text)
{
    // The character travels as the event's text with an unknown key code, so letters without a key
    // constant of their own can be typed too.
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

struct PhoneViewTest : ::testing::Test {
    TestDefaults defaults;
    std::unique_ptr<Window> window;
    PhoneForm* form = nullptr;

    void SetUp() override
    {
        // With instant animations the country list is presented and dismissed within the tap, so
        // the tests can check the result without waiting.
        Animations::setInstant(true);
        useLanguage(QStringLiteral("en"));
    }
    void TearDown() override
    {
        // The window goes first, while animations are still instant.
        window.reset();
        Animations::setInstant(false);
        // The direction belongs to the whole application, so an Arabic test would otherwise pass
        // it on to the next one.
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }
    void useLanguage(const QString& lang)
    {
        // The setting is a list of languages; the direction does not follow from storing it and is
        // applied separately.
        defaults->set(L102Language::defaultsKey, QJsonArray { lang });
        L102Localizer::applyLayoutDirection();
    }
    void open()
    {
        window = std::make_unique<Window>();
        form = new PhoneForm;
        window->setRootViewController(form);
        window->makeKeyAndVisible();
        form->phoneView->phoneTextField->setFocus();
    }
    // Valid only after open(), which creates the form.
    QLineEdit* field() const { return form->phoneView->phoneTextField; }
};

} // namespace

TEST(PhoneDigits, OnlyArabicIndicDigitsBecomeAscii)
{
    EXPECT_EQ(StringExtensions::englishDigits(QString::fromUtf8("٥٥١٠١٢٣٤٥٦٧٨٩")),
        QStringLiteral("55101234567"
                       "89"));
    // Extended Arabic-Indic (Persian) digits and anything else stay.
    EXPECT_EQ(
        StringExtensions::englishDigits(QString::fromUtf8("۵۵a+")), QString::fromUtf8("۵۵a+"));
}

TEST_F(PhoneViewTest, TypedArabicDigitsTurnAsciiAndOnlyDigitsComeIn)
{
    open();
    type(field(), QString::fromUtf8("٥٥١"));
    EXPECT_EQ(field()->text(), QStringLiteral("551"));
    // Each character is judged on its own key press, and all three are refused.
    type(field(), QStringLiteral("a -"));
    EXPECT_EQ(field()->text(), QStringLiteral("551"));
    // The Persian digit counts as a digit for the filter but is not converted, as in the test
    // above.
    type(field(), QString::fromUtf8("۵"));
    EXPECT_EQ(field()->text(), QString::fromUtf8("551۵")); // passes the filter, stays as typed
    type(field(), QStringLiteral("12345678901234567"));
    // 4 characters were there and 17 are added, which makes 21.
    EXPECT_EQ(field()->text().size(), 21); // no length limit
}

TEST_F(PhoneViewTest, PastesWithAPlusOrSpacesAreRefusedWholeAndDeletionsAlwaysPass)
{
    open();
    type(field(), QStringLiteral("55"));
    // One paste has a plus and the other has spaces. Neither is stripped down to its digits: the
    // text and the cursor stay as they were.
    for (const QString& paste :
        { QStringLiteral("+966551234567"), QStringLiteral("55 123 4567") }) {
        QGuiApplication::clipboard()->setText(paste);
        QTest::keySequence(field(), QKeySequence::Paste);
        EXPECT_EQ(field()->text(), QStringLiteral("55")) << paste.toStdString();
        EXPECT_EQ(field()->cursorPosition(), 2);
    }
    // A paste made up of digits alone goes in and is converted like typed text, so 55 becomes
    // 55123.
    QGuiApplication::clipboard()->setText(QString::fromUtf8("١٢٣"));
    QTest::keySequence(field(), QKeySequence::Paste);
    EXPECT_EQ(field()->text(), QStringLiteral("55123"));

    QTest::keyClick(field(), Qt::Key_Backspace);
    EXPECT_EQ(field()->text(), QStringLiteral("5512"));
    QTest::keySequence(field(), QKeySequence::SelectAll);
    QTest::keyClick(field(), Qt::Key_Delete);
    EXPECT_EQ(field()->text(), QString());
    QTest::keyClick(field(), Qt::Key_Backspace); // on an empty field too
    EXPECT_EQ(field()->text(), QString());

    // The filter judges changes against a text the host wrote as well.
    field()->setText(QStringLiteral("500"));
    type(field(), QStringLiteral("7"));
    EXPECT_EQ(field()->text(), QStringLiteral("5007"));
    // An empty replacement is a deletion, which passes whatever the range.
    EXPECT_TRUE(form->phoneView->textFieldShouldChangeCharacters(field(), 0, 0, QString()));
    // The filter applies to the phone field only; for another line edit even a plus is let
    // through.
    EXPECT_TRUE(form->phoneView->textFieldShouldChangeCharacters(
        new QLineEdit(form), 0, 0, QStringLiteral("+")));
}

TEST_F(PhoneViewTest, StaysLeftToRightInArabic)
{
    // Comes before open() so that the form is built under the right-to-left direction.
    useLanguage(QStringLiteral("ar"));
    open();
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(form->phoneView->layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(field()->layoutDirection(), Qt::LeftToRight);
    // The code group sits left of the number, and the number runs from the left.
    EXPECT_LT(form->phoneView->countryCodeStackView->mapTo(form, QPoint()).x(),
        field()->mapTo(form, QPoint()).x());
    // Qt mirrors AlignLeft in right-to-left layouts unless AlignAbsolute is set with it, so both
    // flags are checked.
    EXPECT_EQ(field()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignAbsolute | Qt::AlignLeft);
    EXPECT_EQ(field()->placeholderText(), QStringLiteral("5xxxxxxxxx"));
    EXPECT_EQ(
        form->phoneView->phoneNumberTitleLabel->text(), L(QStringLiteral("phone_number_title")));
    // The comparison above would also hold if the lookup just returned its key; this one shows
    // that a translation was found.
    EXPECT_NE(form->phoneView->phoneNumberTitleLabel->text(), QStringLiteral("phone_number_title"));
}

TEST_F(PhoneViewTest, HostPicksACountryFromTheListAndKeepsTheNumber)
{
    open();
    EXPECT_EQ(form->phoneView->countryCodeLLabel->text(), QStringLiteral("+966"));
    EXPECT_FALSE(form->phoneView->countryImageView->pixmap().isNull());
    type(field(), QStringLiteral("551234567"));
    auto sent = form->submit();
    EXPECT_EQ(sent.regionCode, QStringLiteral("SA"));
    EXPECT_EQ(sent.phoneCode, QStringLiteral("+966"));
    EXPECT_EQ(sent.number, QStringLiteral("551234567"));

    // The flag belongs to the code group too, so tapping it opens the list just as tapping the
    // code does.
    ASSERT_TRUE(UserTaps::tap(form->phoneView->countryImageView));
    auto* navigation = qobject_cast<NavigationController*>(form->presentedViewController());
    ASSERT_NE(navigation, nullptr);
    auto* list = qobject_cast<CountryListVC*>(navigation->topViewController());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->title(), QStringLiteral("Select a country"));
    type(list->searchField, QStringLiteral("Egypt"));
    // The search leaves a single row, so row 0 is certain to be the one tapped below.
    ASSERT_EQ(list->shownCountries().size(), 1);
    EXPECT_EQ(list->shownCountries().constFirst().phoneCode, QStringLiteral("+20"));
    // visualRect is in viewport coordinates, which is why the tap goes to the viewport and not to
    // the table itself.
    const QRect row = list->tableView->visualRect(list->tableView->model()->index(0, 0));
    ASSERT_TRUE(UserTaps::tapAt(list->tableView->viewport(), row.center()));

    EXPECT_EQ(form->presentedViewController(), nullptr);
    EXPECT_EQ(form->phoneView->countryCodeLLabel->text(), QStringLiteral("+20"));
    sent = form->submit();
    EXPECT_EQ(sent.regionCode, QStringLiteral("EG"));
    EXPECT_EQ(sent.phoneCode, QStringLiteral("+20"));
    // Changing the country replaces the code but leaves the typed number alone.
    EXPECT_EQ(sent.number, QStringLiteral("551234567"));
}

TEST_F(PhoneViewTest, NoDelegateMeansTheCodeTapDoesNothing)
{
    open();
    // The form attached itself as delegate while loading, so it is detached here, after open().
    form->phoneView->delegate = nullptr;
    ASSERT_TRUE(UserTaps::tap(form->phoneView->countryCodeLLabel));
    EXPECT_EQ(form->presentedViewController(), nullptr);
}

TEST(CountryPicker, EveryRegionWithItsCodeNameAndFlag)
{
    TestDefaults defaults;
    defaults->set(L102Language::defaultsKey, QJsonArray { QStringLiteral("ar") });
    CountryPickerView picker;
    EXPECT_GT(picker.countries().size(), 200);
    // The main region of a shared calling code comes first.
    picker.setCountryByPhoneCode(QStringLiteral("+1"));
    // Several regions use +1, and +44 is shared as well, so the result depends on which one the
    // lookup prefers.
    EXPECT_EQ(picker.selectedCountry().code, QStringLiteral("US"));
    picker.setCountryByPhoneCode(QStringLiteral("+44"));
    EXPECT_EQ(picker.selectedCountry().code, QStringLiteral("GB"));
    picker.setCountryByPhoneCode(QStringLiteral("+999999")); // no such code: stays
    EXPECT_EQ(picker.selectedCountry().code, QStringLiteral("GB"));
    picker.setCountryByPhoneCode(QStringLiteral("+966"));
    const Country sa = picker.selectedCountry();
    EXPECT_EQ(sa.code, QStringLiteral("SA"));
    EXPECT_EQ(sa.name, QString::fromUtf8("المملكة العربية السعودية"));
    // A flag is two regional indicator symbols, counted from U+1F1E6 for A. S is 18 letters
    // further on, which gives U+1F1F8, so SA becomes U+1F1F8 U+1F1E6.
    EXPECT_EQ(sa.flag(), QString::fromUtf8("\U0001F1F8\U0001F1E6"));
    // Here the language is passed in, while the picker above took the stored Arabic one.
    EXPECT_EQ(
        CountryPickerView::countriesFor(QStringLiteral("en")).constLast().name.isEmpty(), false);
}
