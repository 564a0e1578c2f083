#include "app/AppImages.h"

#include "platform/uikit/ImageAssets.h"

// QImage rather than QPixmap: safe to keep in a static past the application object.
const QImage& AppImages::userPin()
{
    static const QImage image = ImageAssets::image(QStringLiteral("user_pin"));
    return image;
}

const QImage& AppImages::driverPin()
{
    static const QImage image = ImageAssets::image(QStringLiteral("driver_pin"));
    return image;
}

const QImage& AppImages::carIcon()
{
    static const QImage image = ImageAssets::image(QStringLiteral("car_icon"));
    return image;
}
