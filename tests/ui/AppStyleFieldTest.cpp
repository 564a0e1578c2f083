/*
 * Renders one right-to-left line edit into an image and measures where its coloured pixels fall,
 * to check the caret, placeholder and text positions under AppStyle. The fixture gives text,
 * placeholder and background clearly different colours, and two small pixel tests tell them apart.
 * Tests that look for black text drop the focus first, because the caret is dark too.
 */
#include "ui/AppFont.h"
#include "ui/AppStyle.h"
#include "ui/Localization.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A field of the Arabic interface alone on a white window, in the app's style and font.
struct AppStyleFieldTest : ::testing::Test {
    // Declared before the window, so it is destroyed after it: setStyle does not take ownership,
    // and the field must not outlive its style.
    AppStyle style;
    QWidget window;
    QLineEdit* field = new QLineEdit(&window);
    void SetUp() override
    {
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        window.resize(300, 52);
        field->setGeometry(0, 0, 300, 52);
        // A frame would add pixels of its own to the ones being measured.
        field->setFrame(false);
        field->setFont(AppFont::font(AppFont::Weight::medium, 20));
        QPalette palette = field->palette();
        palette.setColor(QPalette::Base, Qt::white);
        palette.setColor(QPalette::Text, Qt::black);
        palette.setColor(QPalette::PlaceholderText, Qt::red);
        field->setPalette(palette);
        field->setStyle(&style);
        // As the app's localizer sets every field of a right-to-left screen.
        L102Localizer::alignLineEdit(field);
        window.show();
        // The caret is painted in a field that has the focus, which needs an active window.
        QApplication::setActiveWindow(&window);
        field->setFocus();
    }
    void TearDown() override { QGuiApplication::setLayoutDirection(Qt::LeftToRight); }
    QImage picture()
    {
        QImage image(field->size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        field->render(&image);
        return image;
    }
};

bool reddish(QRgb c)
{
    // Lets in softened glyph edges: red mixed half with white is about (255, 128, 128) and still
    // counts, while paler mixes don't.
    return qRed(c) > 150 && qGreen(c) < 150 && qBlue(c) < 150;
}
bool dark(QRgb c)
{
    return qRed(c) < 100 && qGreen(c) < 100 && qBlue(c) < 100;
}

TEST_F(AppStyleFieldTest, AnEmptyFieldsCaretStandsClearOfThePlaceholder)
{
    field->setPlaceholderText(QString::fromUtf8("أدخل عرضك"));
    ASSERT_TRUE(field->hasFocus());
    const QImage image = picture();
    // The scan runs left to right and overwrites, so both end at their rightmost column; -1 means
    // nothing was found.
    int caret = -1;
    int placeholderEnd = -1;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (dark(image.pixel(x, y)))
                caret = x;
            if (reddish(image.pixel(x, y)))
                placeholderEnd = x;
        }
    }
    ASSERT_GE(caret, 0) << "no caret drawn";
    ASSERT_GE(placeholderEnd, 0) << "no placeholder drawn";
    // The words start at the right and the caret stands beyond them: a caret at 290 with words up
    // to 287 leaves 3, which passes.
    EXPECT_GE(caret - placeholderEnd, 2)
        << "caret at " << caret << ", placeholder to " << placeholderEnd;
}

TEST_F(AppStyleFieldTest, APlaceholderStartsWhereTextWouldBesideTheFieldsIcon)
{
    QPixmap icon(20, 20);
    // White on white, so the icon takes up its space without being picked up by either colour
    // test.
    icon.fill(Qt::white);
    field->addAction(QIcon(icon), QLineEdit::LeadingPosition); // the right side here
    field->clearFocus();
    const QString words = QString::fromUtf8("نقطة الوصول");
    // The rightmost column that the test picks out: where the words start.
    const auto start = [this](bool (*pick)(QRgb)) {
        const QImage image = picture();
        int last = -1;
        for (int x = 0; x < image.width(); ++x) {
            for (int y = 0; y < image.height(); ++y) {
                if (pick(image.pixel(x, y)))
                    last = x;
            }
        }
        return last;
    };
    // The same words are drawn first as a red placeholder and then as black text, so the two
    // starts can be compared directly.
    field->setPlaceholderText(words);
    const int placeholder = start(reddish);
    field->setText(words);
    const int text = start(dark);
    ASSERT_GE(placeholder, 0) << "no placeholder drawn";
    ASSERT_GE(text, 0) << "no text drawn";
    EXPECT_LE(qAbs(placeholder - text), 2)
        << "placeholder from " << placeholder << ", text from " << text;
}

TEST_F(AppStyleFieldTest, ArabicTextSitsOnTheFieldsCentreLine)
{
    field->clearFocus();
    for (const char* text : { "٤٢٫٣", "أدخل عرضك" }) {
        field->setText(QString::fromUtf8(text));
        const QImage image = picture();
        // Starting values that any dark row replaces; bottom stays -1 when nothing is drawn.
        int top = image.height();
        int bottom = -1;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (dark(image.pixel(x, y))) {
                    top = qMin(top, y);
                    bottom = qMax(bottom, y);
                }
            }
        }
        ASSERT_GE(bottom, 0) << text;
        // In the 52 pixel field the centre is 26, so dark rows from 15 to 36 give 25.5 and pass.
        EXPECT_NEAR((top + bottom) / 2.0, image.height() / 2.0, 3.0) << text;
    }
}

} // namespace
