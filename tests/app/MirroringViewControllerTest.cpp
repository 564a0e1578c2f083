// In Arabic, images marked with a negative tag are mirrored; nothing else is.
#include "app/MirroringViewController.h"
#include "platform/uikit/ViewTag.h"
#include "tests/support/TestDefaults.h"
#include "ui/Localization.h"

#include <QLabel>
#include <QPixmap>
#include <gtest/gtest.h>

namespace {

// Left half red, right half blue.
QPixmap halves()
{
    // At two pixels wide, a horizontal flip swaps the colours, so the pixel at x 0 alone tells
    // whether an image was mirrored.
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixelColor(0, 0, Qt::red);
    image.setPixelColor(1, 0, Qt::blue);
    return QPixmap::fromImage(image);
}

class ImageScreen : public MirroringViewController {
public:
    QLabel* marked = nullptr;
    QLabel* plain = nullptr;
    QLabel* empty = nullptr;

protected:
    void viewDidLoad() override
    {
        // Both labels with a pixmap sit two levels below view(), so the marked one is only reached
        // by a search that goes past direct children.
        auto* outer = new QWidget(view());
        auto* inner = new QWidget(outer);
        marked = new QLabel(inner);
        marked->setPixmap(halves());
        setViewTag(marked, -1);
        plain = new QLabel(inner);
        plain->setPixmap(halves());
        empty = new QLabel(view());
        setViewTag(empty, -2);
        // The base call comes last because the labels, pixmaps and tags must exist before it runs.
        MirroringViewController::viewDidLoad();
    }
};

QColor leftPixel(const QLabel* label)
{
    return label->pixmap().toImage().pixelColor(0, 0);
}

} // namespace

TEST(MirroringViewController, MirrorsNegativeTagsInArabicOnly)
{
    TestDefaults defaults;
    const struct {
        const char* language;
        QColor markedLeft;
    } cases[] = { { "ar", Qt::blue }, { "en", Qt::red } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // The language is set before the screen is built and loaded; each language gets a new
        // screen, so no flipped pixmap carries over.
        L102Language::setAppleLanguage(QString::fromLatin1(c.language));
        ImageScreen screen;
        screen.loadViewIfNeeded();
        EXPECT_EQ(leftPixel(screen.marked), c.markedLeft);
        EXPECT_EQ(leftPixel(screen.plain), QColor(Qt::red));
        EXPECT_TRUE(screen.empty->pixmap().isNull());
    }
}
