#include "app/LaunchWarmUp.h"

#include "app/SplashViewController.h"
#include "platform/LocationBackend.h"
#include "platform/uikit/ImageAssets.h"
#include "ui/AppFont.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>

namespace {
struct Face {
    AppFont::Weight weight;
    int size;
};

// What the tab bars, the navigation bars and the two homes draw their first frame with.
constexpr Face homeFaces[] = {
    { AppFont::Weight::bold, 16 },
    { AppFont::Weight::bold, 22 },
    { AppFont::Weight::semiBold, 13 },
    { AppFont::Weight::semiBold, 14 },
    { AppFont::Weight::semiBold, 15 },
    { AppFont::Weight::semiBold, 20 },
    { AppFont::Weight::medium, 15 },
    { AppFont::Weight::medium, 20 },
    { AppFont::Weight::regular, 13 },
    { AppFont::Weight::regular, 14 },
    { AppFont::Weight::regular, 15 },
    { AppFont::Weight::regular, 25 },
};

// The icons of both tab bars and the navigation bars' back button, at the sizes the
// bars draw them.
struct BarIcon {
    const char* name;
    int size;
};
constexpr BarIcon barIcons[] = { { "home", 26 }, { "home_selected", 26 }, { "trips", 26 },
    { "offers", 26 }, { "requests", 26 }, { "reservations", 26 }, { "profile", 26 }, { "more", 26 },
    { "back", 24 } };

// A face is opened for each script its text is shaped in.
void open(const QFont& font, const QString& sample)
{
    QFontMetrics(font).horizontalAdvance(sample);
}
} // namespace

void LaunchWarmUp::afterFirstFrame()
{
    SplashViewController::afterFirstFrame(QCoreApplication::instance(), [] {
        loadTextFaces();
        drawBarIcons();
        decodeOnePicture();
    });
}

void LaunchWarmUp::decodeOnePicture()
{
    QImage dot(1, 1, QImage::Format_ARGB32);
    dot.fill(Qt::transparent);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    dot.save(&buffer, "PNG");
    QImage::fromData(png, "PNG");
}

void LaunchWarmUp::makePositionSource()
{
    LocationBackend::shared().servicesEnabled();
}

void LaunchWarmUp::drawBarIcons()
{
    for (const BarIcon& icon : barIcons)
        ImageAssets::icon(QLatin1String(icon.name)).pixmap(icon.size, icon.size);
}

void LaunchWarmUp::loadTextFaces()
{
    QFontDatabase::families(); // the first call reads every installed font
    const QString sample = QGuiApplication::isRightToLeft()
        ? QStringLiteral("Aa1 \u0628\u0627\u0661")
        : QStringLiteral("Aa1");
    for (const Face& face : homeFaces)
        open(AppFont::font(face.weight, face.size), sample);
    // The bars' own faces and the default one of plain labels.
    QFont barTitle;
    barTitle.setPixelSize(17);
    barTitle.setWeight(QFont::DemiBold);
    open(barTitle, sample);
    QFont tabTitle;
    tabTitle.setPixelSize(11);
    open(tabTitle, sample);
    open(QGuiApplication::font(), sample);
    // The passenger home's logo is text in its own face.
    ImageAssets::image(QStringLiteral("home_logo"), QSize(96, 28));
}
