/*
 * Checks how texts are looked up by language and how widgets turn with the reading direction. Each
 * test first stores a language list in the defaults, whose first entry picks the table, and then
 * reads texts or lays out widgets. The direction tests show real widgets and process events, since
 * alignment is applied during layout. The last tests compare the translation tables themselves, so
 * a key added to one language must be added to the other.
 */
#include "ui/Localization.h"
#include "platform/uikit/ViewTag.h"
#include "tests/support/TestDefaults.h"
#include "tests/support/TestEnvironment.h"

#include <QApplication>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {
struct LocalizationTest : ::testing::Test {
    TestDefaults defaults;
    // Order matters: the first entry is the current language.
    void use(const QStringList& languages)
    {
        defaults->set(L102Language::defaultsKey, QJsonArray::fromStringList(languages));
    }
    // The layout direction belongs to the whole application, so a right-to-left test would
    // otherwise leak into the ones after it.
    void TearDown() override { QGuiApplication::setLayoutDirection(Qt::LeftToRight); }
};
} // namespace

TEST_F(LocalizationTest, LooksUpTheTableOfTheFirstLanguage)
{
    use({ QStringLiteral("en") });
    EXPECT_EQ(L(QStringLiteral("Error")), QStringLiteral("Error"));
    // The misspelling is part of the key and the table corrects it in the value. Correcting the
    // key in one place alone would make the lookup miss and show the raw key.
    EXPECT_EQ(L(QStringLiteral("Invalid verfication code.")),
        QStringLiteral("Invalid verification code."));

    use({ QStringLiteral("ar-SA"), QStringLiteral("en") }); // a region falls back to "ar"
    // The short form drops the region and the full form keeps it: "ar-SA" gives "ar" and "ar-SA".
    EXPECT_EQ(L102Language::currentAppleLanguage(), QStringLiteral("ar"));
    EXPECT_EQ(L102Language::currentAppleLanguageFull(), QStringLiteral("ar-SA"));
    EXPECT_EQ(L(QStringLiteral("Error")), QString::fromUtf8("خطأ"));
    // Both near-duplicate spellings have an entry.
    EXPECT_NE(L(QStringLiteral("Internal server error,please try again later")),
        QStringLiteral("Internal server error,please try again later"));
    EXPECT_NE(L(QStringLiteral("Internal server error, please try again later")),
        QStringLiteral("Internal server error, please try again later"));

    use({ QStringLiteral("fr") }); // no French table: the base (English) one
    EXPECT_EQ(L(QStringLiteral("ok")), QStringLiteral("OK"));
    EXPECT_EQ(L(QStringLiteral("not a key at all")), QStringLiteral("not a key at all"));
}

TEST_F(LocalizationTest, SetAppleLanguageKeepsTheOldLanguageSecond)
{
    use({ QStringLiteral("ar") });
    L102Language::setAppleLanguage(QStringLiteral("en"));
    EXPECT_EQ(defaults->stringList(L102Language::defaultsKey),
        QStringList({ QStringLiteral("en"), QStringLiteral("ar") }));
}

TEST_F(LocalizationTest, LabelsAndFieldsAlignByTagAfterLayout)
{
    use({ QStringLiteral("ar") });
    // Also sets the application's direction from the stored language, so the language has to be
    // chosen before this call.
    L102Localizer::installLanguageSwitch();
    ASSERT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);

    QWidget host;
    auto* natural = new QLabel(QStringLiteral("a"), &host);
    auto* tagged = new QLabel(QStringLiteral("b"), &host);
    // A label with this tag is left out of the alignment pass: it keeps Qt's default in both
    // languages.
    setViewTag(tagged, 5);
    auto* centred = new QLabel(QStringLiteral("c"), &host);
    centred->setAlignment(Qt::AlignCenter);
    auto* field = new QLineEdit(&host);
    auto* phone = new QLineEdit(&host);
    setViewTag(phone, 100);
    auto* box = new QPlainTextEdit(&host);
    box->setGeometry(0, 40, 200, 80);
    host.show();
    QApplication::processEvents();

    // AlignAbsolute stops Qt from mirroring left and right on a right-to-left screen. It is part
    // of AlignHorizontal_Mask, so these comparisons also tell a fixed left from the default
    // leading alignment, which does mirror.
    const Qt::Alignment right = Qt::AlignAbsolute | Qt::AlignRight;
    const Qt::Alignment left = Qt::AlignAbsolute | Qt::AlignLeft;
    EXPECT_EQ(natural->alignment() & Qt::AlignHorizontal_Mask, right);
    EXPECT_EQ(tagged->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeading);
    EXPECT_EQ(centred->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(field->alignment() & Qt::AlignHorizontal_Mask, right);
    // Tag 100 pins a field to the left in Arabic too, while the untagged field moves right.
    EXPECT_EQ(phone->alignment() & Qt::AlignHorizontal_Mask, left);
    // An empty box waits for its first letter on the reading side.
    EXPECT_GT(box->cursorRect().x(), box->viewport()->width() / 2);

    // Back to English: the surviving views turn at their next layout.
    use({ QStringLiteral("en") });
    L102Localizer::applyLayoutDirection();
    // Changing the direction does not realign the labels and fields by itself; the 10 px of extra
    // width brings on the layout that does.
    host.resize(host.width() + 10, host.height());
    QApplication::processEvents();
    EXPECT_EQ(natural->alignment() & Qt::AlignHorizontal_Mask, left);
    EXPECT_EQ(field->alignment() & Qt::AlignHorizontal_Mask, left);
    EXPECT_EQ(phone->alignment() & Qt::AlignHorizontal_Mask, left);
    EXPECT_EQ(tagged->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeading);
    EXPECT_LT(box->cursorRect().x(), box->viewport()->width() / 2);
}

// A text from outside in a box reads in its own direction on the box's reading side: an
// English sentence on an Arabic screen ends, full stop and all, at its right.
TEST_F(LocalizationTest, ATextBoxParagraphReadsInItsOwnDirection)
{
    use({ QStringLiteral("ar") });
    L102Localizer::installLanguageSwitch();
    const struct {
        QString text;
        bool endsRight;
    } cases[] = {
        { QStringLiteral("A day with Khalid in Riyadh."), true },
        { QStringLiteral("يوم مع خالد في الرياض."), false },
    };
    // The cursor's x at both ends of the text shows its direction. English runs left to right, so
    // the end lies right of the start; for Arabic it lies left. The larger x must fall in the last
    // quarter of the box in both cases, for example beyond 222 in a viewport 296 wide.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        QPlainTextEdit box;
        box.resize(300, 80);
        box.setPlainText(c.text);
        box.show();
        QApplication::processEvents();
        QTextCursor cursor = box.textCursor();
        cursor.movePosition(QTextCursor::Start);
        box.setTextCursor(cursor);
        const int start = box.cursorRect().x();
        cursor.movePosition(QTextCursor::End);
        box.setTextCursor(cursor);
        const int end = box.cursorRect().x();
        EXPECT_EQ(end > start, c.endsRight) << start << " " << end;
        // Either way the text sits on the reading side.
        EXPECT_GT(qMax(start, end), box.viewport()->width() * 3 / 4);
    }
}

namespace {
// Collects the source texts of one .ts file as they stand in the XML, entities still escaped. That
// is enough for comparing two tables, and a set hides repeated keys.
QSet<QString> tableKeys(const QString& language)
{
    const QString text = QString::fromUtf8(TestEnvironment::fixture(
        TestEnvironment::sourceDir() + "/resources/i18n/" + language + ".ts"));
    static const QRegularExpression source(QStringLiteral("<source>(.*?)</source>"));
    QSet<QString> keys;
    for (const QRegularExpressionMatch& m : source.globalMatch(text))
        keys.insert(m.captured(1));
    return keys;
}
} // namespace

// A key missing from one language shows as the raw key to its users.
TEST_F(LocalizationTest, BothLanguagesTranslateTheSameKeysIncludingTheShellsTitles)
{
    const QSet<QString> en = tableKeys(QStringLiteral("en"));
    const QSet<QString> ar = tableKeys(QStringLiteral("ar"));
    // Subtracting both ways finds keys that either side lacks, and comparing lists with an empty
    // one prints the missing keys on failure. The copy is needed because subtract() changes the
    // set it is called on.
    EXPECT_EQ(QStringList(QSet<QString>(en).subtract(ar).values()), QStringList());
    EXPECT_EQ(QStringList(QSet<QString>(ar).subtract(en).values()), QStringList());
    // The comparison above passes when a key is missing from both tables, so these keys are
    // checked by name.
    for (const char* key : { "home_tab", "trips_tab", "requests_tab", "offers_tab",
             "reservations_tab", "profile_tab", "more_tab", "Retry", "update", "login" })
        EXPECT_TRUE(en.contains(QString::fromLatin1(key))) << key;
    use({ QStringLiteral("ar") });
    EXPECT_EQ(L(QStringLiteral("home_tab")), QStringLiteral("الرئيسية"));
}

TEST_F(LocalizationTest, ATripWaitingForItsStartIsNotNamedLikeAReservationWaitingForAnAnswer)
{
    // Trip details show both badges side by side: an upcoming trip beside an accepted
    // booking must not read "pending" beside "accepted".
    for (const char* language : { "en", "ar" }) {
        SCOPED_TRACE(language);
        use({ QString::fromLatin1(language) });
        const QString trip = L(QStringLiteral("trip_status_pending"));
        // A missing entry comes back as its key, which would differ from every reservation text
        // and let the checks below pass for nothing.
        EXPECT_NE(trip, QStringLiteral("trip_status_pending"));
        for (const char* reservation :
            { "reservation_status_pending", "reservation_status_accepted", "pending" })
            EXPECT_NE(trip, L(QString::fromLatin1(reservation))) << reservation;
    }
}
