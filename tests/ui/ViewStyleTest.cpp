#include "ui/ViewStyle.h"
#include "ui/AppColors.h"
#include "ui/ShadowLayer.h"

#include <QCoreApplication>
#include <QImage>
#include <QPalette>
#include <QPointer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// What the widget paints over a red page.
QImage rendered(QWidget& view)
{
    QImage image(view.size(), QImage::Format_ARGB32);
    image.fill(Qt::red);
    view.render(&image, {}, {}, QWidget::DrawChildren);
    return image;
}

} // namespace

TEST(ViewStyleTest, BackgroundAndBorderFollowTheCornerRadius)
{
    QWidget view;
    view.resize(100, 40);
    ViewStyle* style = ViewStyle::of(&view);
    EXPECT_EQ(ViewStyle::of(&view), style);
    style->setBackgroundColor(QColor(Qt::white));
    style->setCornerRadius(20);

    QImage image = rendered(view);
    EXPECT_EQ(image.pixelColor(1, 1), QColor(Qt::red)); // outside the rounded corner
    EXPECT_EQ(image.pixelColor(50, 20), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(50, 1), QColor(Qt::white)); // straight edge reaches the top

    style->setBorderWidth(3);
    style->setBorderColor(QColor(Qt::blue));
    image = rendered(view);
    EXPECT_EQ(image.pixelColor(50, 1), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(50, 5), QColor(Qt::white)); // border lies inside, 3 wide
    EXPECT_EQ(style->borderColor(), QColor(Qt::blue));
    style->setBorderColor(std::nullopt);
    EXPECT_EQ(rendered(view).pixelColor(50, 1), QColor(Qt::white));
}

TEST(ViewStyleTest, RoundedTakesHalfTheHeightOfThatMoment)
{
    QWidget view;
    view.resize(200, 30);
    ViewStyle::of(&view)->setRounded(true);
    view.resize(200, 60);
    EXPECT_EQ(ViewStyle::of(&view)->cornerRadius(), 15);
    ViewStyle::of(&view)->setRounded(false);
    EXPECT_EQ(ViewStyle::of(&view)->cornerRadius(), 0);
}

TEST(ViewStyleTest, ShadowSettingsTurnClippingOffAndDriveTheShadowLayer)
{
    QWidget parent;
    auto* view = new QWidget(&parent);
    ViewStyle* style = ViewStyle::of(view);
    style->setClipsToBounds(true);
    style->setShadowRadius(5);
    EXPECT_FALSE(style->clipsToBounds());
    EXPECT_EQ(ShadowLayer::find(view), nullptr); // opacity is still 0

    style->setShadowOpacity(0.5f);
    ShadowLayer* layer = ShadowLayer::find(view);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->look().blurRadius, 10);
    EXPECT_EQ(layer->look().offset, QPointF(0, -3));
    EXPECT_NEAR(layer->look().colour.alphaF(), 0.5, 0.01);
    EXPECT_EQ(view->graphicsEffect(), nullptr); // the widget is painted as it is

    // An absent colour removes the shadow and leaves clipping as it is.
    style->setClipsToBounds(true);
    style->setShadowColor(std::nullopt);
    EXPECT_TRUE(style->clipsToBounds());
    EXPECT_EQ(ShadowLayer::find(view), nullptr);

    style->setCornerRadius(8);
    style->addCardShadow();
    layer = ShadowLayer::find(view);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->look().offset, QPointF(2, 2));
    EXPECT_EQ(layer->look().blurRadius, 24);
    EXPECT_EQ(layer->look().cornerRadius, 8);
    EXPECT_NEAR(layer->look().colour.redF(), 0.488, 0.01);
    EXPECT_NEAR(layer->look().colour.alphaF(), 0.3, 0.01);
    style->setCornerRadius(4);
    EXPECT_EQ(layer->look().cornerRadius, 4);
}

// The shadow sits under its widget wherever the widget goes, is drawn around it (most on
// the offset's side) and never over it, and goes with it.
TEST(ViewStyleTest, ShadowFollowsItsWidgetAndIsDrawnAroundIt)
{
    QWidget window;
    window.resize(300, 300);
    window.setAutoFillBackground(true);
    window.setPalette(QPalette(Qt::white));
    auto* card = new QWidget;
    card->setAutoFillBackground(true);
    card->setPalette(QPalette(Qt::white));
    ViewStyle::of(card)->addCardShadow(); // before the card has a parent
    auto* sibling = new QWidget(&window);
    card->setParent(&window);
    card->setGeometry(100, 100, 100, 60);
    card->show();
    window.show();
    ShadowLayer* layer = ShadowLayer::find(card);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->parentWidget(), &window);
    const QObjectList& children = window.children();
    EXPECT_EQ(children.indexOf(layer) + 1, children.indexOf(card)); // just under the card
    EXPECT_TRUE(layer->geometry().contains(card->geometry()));

    const QImage image = window.grab().toImage();
    const int below = qGray(image.pixel(150, 162)); // 2 px under the card, the offset's side
    const int above = qGray(image.pixel(150, 98));
    EXPECT_LT(below, 245);
    EXPECT_LT(below, above);
    EXPECT_EQ(qGray(image.pixel(150, 130)), 255); // the card itself stays clean
    EXPECT_EQ(qGray(image.pixel(20, 20)), 255);

    card->move(10, 200);
    EXPECT_TRUE(layer->geometry().contains(card->geometry()));
    card->hide();
    EXPECT_TRUE(layer->isHidden());
    card->show();
    EXPECT_FALSE(layer->isHidden());
    auto* other = new QWidget(&window);
    card->setParent(other);
    EXPECT_EQ(layer->parentWidget(), other);

    QPointer<ShadowLayer> watched = layer;
    delete card;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watched.isNull());
    delete sibling;
}

// Narrow and wide blurs (a wide one is drawn small and enlarged) both fade out from the
// widget's edge, on every side, and leave the widget and what lies beyond the blur alone.
TEST(ViewStyleTest, ShadowFadesOutFromTheEdgeForNarrowAndWideBlurs)
{
    for (const qreal radius : { 6.0, 40.0 }) {
        SCOPED_TRACE(radius);
        QWidget window;
        window.resize(400, 400);
        window.setAutoFillBackground(true);
        window.setPalette(QPalette(Qt::white));
        auto* card = new QWidget(&window);
        card->setAutoFillBackground(true);
        card->setPalette(QPalette(Qt::white));
        card->setGeometry(150, 150, 100, 100);
        ViewStyle* style = ViewStyle::of(card);
        style->setCornerRadius(10);
        style->setShadowColor(QColor(Qt::black));
        style->setShadowOffset(QPointF(0, 0));
        style->setShadowRadius(radius);
        style->setShadowOpacity(0.8f);
        window.show();
        const QImage image = window.grab().toImage();
        const int reach = int(radius * 2);
        for (const QPoint& step : { QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1) }) {
            const QPoint edge = QPoint(200, 200) + step * 50;
            const int near = qGray(image.pixel(edge + step));
            const int far = qGray(image.pixel(edge + step * (reach / 2)));
            EXPECT_LT(near, 230);
            EXPECT_LT(near, far);
            EXPECT_EQ(qGray(image.pixel(edge + step * (reach + 2))), 255);
        }
        EXPECT_EQ(qGray(image.pixel(200, 200)), 255);
    }
}

TEST(ViewStyleTest, RoundCornersRoundsOnlyTheChosenCorners)
{
    QWidget view;
    view.resize(100, 100);
    ViewStyle* style = ViewStyle::of(&view);
    style->setBackgroundColor(QColor(Qt::white));
    style->roundCorners(ViewStyle::TopLeft | ViewStyle::TopRight, 30);
    const QImage image = rendered(view);
    EXPECT_EQ(image.pixelColor(2, 2), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(97, 2), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(2, 97), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(97, 97), QColor(Qt::white));
    // The shape keeps the size it was made for.
    view.resize(200, 200);
    EXPECT_EQ(style->shape().boundingRect(), QRectF(0, 0, 100, 100));
}

TEST(AppColorsTest, HexEdgeCases)
{
    const struct {
        const char* hex;
        QColor colour;
    } cases[] = {
        { "#3DA0D8", QColor(61, 160, 216, 255) },
        { "80FF0000", QColor(255, 0, 0, 128) },
        { "#FFF", QColor(255, 255, 255) },
        { "#12345", QColor(0, 0, 0) },
        { "  3DA0D8 \n", QColor(61, 160, 216) },
        { "#12345G", QColor(1, 35, 69) }, // six characters; the digits read stop at G
        { "not a colour", QColor(0, 0, 0) },
    };
    for (const auto& c : cases)
        EXPECT_EQ(AppColors::fromHex(QString::fromUtf8(c.hex)), c.colour) << c.hex;
}
