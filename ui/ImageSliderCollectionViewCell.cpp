#include "ui/ImageSliderCollectionViewCell.h"

#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/ImageCache.h"
#include "ui/ImageSliderCollectionViewCellDelegate.h"
#include "ui/Localization.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

ImageSliderCollectionViewCell::ImageSliderCollectionViewCell(QWidget* parent)
    : QWidget(parent)
{
    image = new QLabel(this);
    image->setAlignment(Qt::AlignCenter);
    image->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    auto* overlay = new QVBoxLayout(image);
    overlay->setContentsMargins(18, 18, 18, 18);
    overlay->setSpacing(6);
    overlay->addStretch(1);
    title = new QLabel(image);
    title->setFont(AppFont::font(AppFont::Weight::bold, 22));
    title->setWordWrap(true);
    desc = new QLabel(image);
    desc->setFont(AppFont::font(AppFont::Weight::regular, 15));
    desc->setWordWrap(true);
    // White texts on the picture: one sheet for both, not one each.
    image->setStyleSheet(QStringLiteral("QLabel { color: white; background: transparent; }"));
    start = new QPushButton(L(QStringLiteral("start_now_button")), image);
    start->setFont(AppFont::font(AppFont::Weight::medium, 15));
    start->setMinimumHeight(38);
    start->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none; "
                                        "border-radius: 10px; padding: 0 18px; }")
                             .arg(AppColors::main().name()));
    overlay->addWidget(title);
    overlay->addWidget(desc);
    overlay->addWidget(start, 0, Qt::AlignLeading);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(image);
    image->installEventFilter(this); // draws the slide's background and picture
    connect(start, &QPushButton::clicked, this, &ImageSliderCollectionViewCell::onStart);
}

void ImageSliderCollectionViewCell::configure(const AdvertisementModel& advertisement)
{
    title->setText(advertisement.title.value_or(QString()));
    desc->setText(advertisement.description_text.value_or(QString()));
    loadImage(advertisement.image.value_or(QString()));
    startShown = advertisement.hasLink();
    // Alpha 0 keeps the button's place and takes no taps, as an invisible button would.
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(start->graphicsEffect());
    if (!effect) {
        effect = new QGraphicsOpacityEffect(start);
        start->setGraphicsEffect(effect);
    }
    effect->setOpacity(startShown ? 1 : 0);
    start->setAttribute(Qt::WA_TransparentForMouseEvents, !startShown);
}

void ImageSliderCollectionViewCell::onStart()
{
    if (delegate)
        delegate->didTapStart(this);
}

void ImageSliderCollectionViewCell::loadImage(const QString& address)
{
    const QUrl url(address);
    // The picture shown (or being fetched) for this address already.
    if (!requested.isEmpty() && requested == url.toString(QUrl::FullyEncoded))
        return;
    picture = QImage();
    settled = false;
    showPicture();
    // Only web pictures: a file address in a server record must not read local files.
    if (!url.isValid() || (url.scheme() != u"https" && url.scheme() != u"http")) {
        requested.clear();
        settle();
        return;
    }
    // A picture kept from before shows at once and is replaced by the one fetched now.
    ImageCache& cache = ImageCache::shared();
    requested = url.toString(QUrl::FullyEncoded);
    if (const std::optional<QImage> kept = cache.cachedImage(requested)) {
        picture = *kept;
        showPicture();
        settle();
    }
    cache.load(url, this, [this, address = requested](const std::optional<QImage>& fetched) {
        if (address != requested)
            return; // the cell shows another slide now
        if (fetched) {
            picture = *fetched;
            showPicture();
        }
        if (!settled)
            settle();
    });
}

void ImageSliderCollectionViewCell::settle()
{
    settled = true;
    Q_EMIT pictureSettled();
}

void ImageSliderCollectionViewCell::showPicture()
{
    image->update();
}

bool ImageSliderCollectionViewCell::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != image || event->type() != QEvent::Paint)
        return QWidget::eventFilter(watched, event);
    paintPicture();
    return true;
}

// A navy rounded card until the picture is in; then the picture, aspect fill with rounded
// corners, drawn straight from the decoded picture the image cache shares: a slide keeps
// no drawn copy of its own, on screen or off it.
void ImageSliderCollectionViewCell::paintPicture()
{
    const QRectF bounds(image->rect());
    if (bounds.isEmpty())
        return;
    QPainter painter(image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(bounds, 16, 16);
    if (picture.isNull()) {
        painter.fillPath(clip, AppColors::navy());
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setClipPath(clip);
    // The middle of the picture, as much of it as fills the slide at one scale.
    const QSizeF filled
        = QSizeF(picture.size()).scaled(bounds.size(), Qt::KeepAspectRatioByExpanding);
    QRectF source(QPointF(0, 0), bounds.size() * (picture.width() / filled.width()));
    source.moveCenter(QRectF(picture.rect()).center());
    painter.drawImage(bounds, picture, source);
    // A shade under the texts keeps them readable on any picture.
    QLinearGradient shade(0, bounds.height() / 2.0, 0, bounds.height());
    shade.setColorAt(0, QColor(0, 0, 0, 0));
    shade.setColorAt(1, QColor(0, 0, 0, 150));
    painter.fillRect(bounds, shade);
}
