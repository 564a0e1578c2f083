/*
 * Displays one image, given directly or fetched by address through the shared image cache, and
 * paints it according to the content mode. The text overload tries the file level, then memory,
 * then a download, and writes scaled files in the background; the QUrl overload uses only memory
 * and download. Because a view can be given a new address while an older one is still loading, the
 * latest address is kept in requested, and late results pass through showIfRequested, which drops
 * those for any other address.
 */
#include "ui/ImageView.h"

#include "platform/Dispatch.h"
#include "platform/uikit/ImageAssets.h"
#include "ui/AppColors.h"
#include "ui/ImageCache.h"
#include "ui/ImageExtensions.h"
#include "ui/ViewStyle.h"

#include <QPainter>
#include <QPointer>

namespace {

// Accepts only addresses with both a scheme and a host, so a bare name such as "photo.png" counts
// as no address.
std::optional<QUrl> urlOf(const QString& text)
{
    const QUrl url(text, QUrl::StrictMode);
    if (text.isEmpty() || !url.isValid() || url.scheme().isEmpty() || url.host().isEmpty())
        return std::nullopt;
    return url;
}

// This text is both the key for cachedImage and the value compared with requested, so the two must
// be formed alike.
QString addressOf(const QUrl& url)
{
    return url.toString(QUrl::FullyEncoded);
}

} // namespace

ImageView::ImageView(QWidget* parent)
    : QWidget(parent)
{
}

void ImageView::setImage(const QImage& image)
{
    // No pending address equals the cleared text, so a download still running cannot replace this
    // image.
    requested.clear();
    show(image);
}

void ImageView::setContentMode(ContentMode contentMode)
{
    mode = contentMode;
    update();
}

void ImageView::setImage(const QString& urlString, const QString& placeholder)
{
    const std::optional<QUrl> url = urlOf(urlString);
    const QImage placeholderImage = ImageAssets::image(placeholder);
    if (!url) {
        // No photo: the placeholder, never the last address's image (rows are reused).
        requested.clear();
        if (placeholderImage.isNull())
            ViewStyle::of(this)->setBackgroundColor(AppColors::main());
        else
            show(placeholderImage);
        return;
    }
    ImageCache& cache = ImageCache::shared();
    const QString address = addressOf(*url);
    requested = address;

    // A file found here ends the request: nothing is downloaded again.
    if (const std::optional<QImage> file = cache.fileImage(*url)) {
        show(*file);
        return;
    }

    if (const std::optional<QImage> memory = cache.cachedImage(address)) {
        // The scaling runs off the main thread, and the view may be destroyed meanwhile. The weak
        // pointer is only examined back on the main thread, where widgets live.
        QPointer<ImageView> self(this);
        const QUrl target = *url;
        const QImage full = *memory;
        Dispatch::global([self, address, target, full, &cache] {
            const std::optional<QImage> smaller = ImageExtensions::resizedForUpload(full);
            // Scaling failed: the image at hand is still shown, as it is.
            const QImage toShow = smaller.value_or(full);
            Dispatch::main(
                [self, address, toShow] {
                    if (self)
                        self->showIfRequested(address, toShow);
                },
                &cache);
            // The full image is handed over because saveFile does its own scaling.
            if (smaller)
                cache.saveFile(target, full);
        });
        return;
    }

    if (placeholderImage.isNull())
        ViewStyle::of(this)->setBackgroundColor(AppColors::main());
    else
        show(placeholderImage);
    const QUrl target = *url;
    cache.load(target, this, [this, address, target, &cache](const std::optional<QImage>& image) {
        // On failure the placeholder or background colour set above stays.
        if (!image)
            return;
        if (ViewStyle* style = ViewStyle::find(this))
            style->setBackgroundColor(std::nullopt);
        showIfRequested(address, *image);
        const QImage full = *image;
        // Saved even if the view has moved on to another address, so that a later request for this
        // one finds the file.
        Dispatch::global([target, full, &cache] { cache.saveFile(target, full); });
    });
}

void ImageView::setImage(const QUrl& url, const QString& placeholderNamed)
{
    show(ImageAssets::image(placeholderNamed));
    const std::optional<QUrl> valid = urlOf(url.toString());
    if (!valid) {
        requested.clear();
        return;
    }
    ImageCache& cache = ImageCache::shared();
    const QString address = addressOf(*valid);
    requested = address;
    if (const std::optional<QImage> memory = cache.cachedImage(address))
        show(*memory);
    // Fetched even when memory had the image, so a kept copy is only shown until the fresh one
    // arrives.
    cache.load(*valid, this, [this, address](const std::optional<QImage>& image) {
        if (image)
            showIfRequested(address, *image);
    });
}

QSize ImageView::sizeHint() const
{
    // In logical units: 200 x 100 pixels at a device pixel ratio of 2 hint 100 x 50.
    return shown.isNull() ? QSize(0, 0) : shown.size() / shown.devicePixelRatio();
}

void ImageView::paintEvent(QPaintEvent*)
{
    if (shown.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    const ViewStyle* style = ViewStyle::find(this);
    // Rounded corners cut the image unless the view has a shadow and does not clip to its bounds.
    if (style && (style->clipsToBounds() || !style->hasShadow()) && style->cornerRadius() > 0)
        painter.setClipPath(style->shape());

    const QSizeF bounds = size();
    const QSizeF imageSize = QSizeF(shown.size()) / shown.devicePixelRatio();
    QSizeF target = bounds;
    switch (mode) {
    case ContentMode::ScaleToFill:
        break;
    case ContentMode::ScaleAspectFit:
        target = imageSize.scaled(bounds, Qt::KeepAspectRatio);
        break;
    case ContentMode::ScaleAspectFill:
        target = imageSize.scaled(bounds, Qt::KeepAspectRatioByExpanding);
        break;
    case ContentMode::Center:
        target = imageSize;
        break;
    }
    // Centres the target, with negative offsets when it is larger than the view. A 200 x 100 image
    // in a 100 x 100 view fits as 100 x 50 at y 25, or fills as 200 x 100 at x -50, losing 50 on
    // each side.
    const QRectF rect(
        QPointF((bounds.width() - target.width()) / 2, (bounds.height() - target.height()) / 2),
        target);
    painter.drawImage(rect, shown);
}

void ImageView::show(const QImage& image)
{
    shown = image;
    // The size hint depends on the image, so layouts must ask for it again.
    updateGeometry();
    update();
}

void ImageView::showIfRequested(const QString& address, const QImage& image)
{
    if (requested == address)
        show(image);
}
