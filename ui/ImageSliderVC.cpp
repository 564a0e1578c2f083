/*
 * Shows advertisements as a horizontal strip of equally sized slides inside a scroll area, with a
 * page control that follows the scroll position. The presenter holds the advertisements and drives
 * this view through reloadSlides, scrollToSlide and openLink, while taps on a slide go back to it
 * by index. Reloads and scrolls are queued on the event loop, so calls made in one turn take
 * effect in order on a later one. The strip is created on the first reload, and the layout code
 * has to cope with its absence until then.
 */
#include "ui/ImageSliderVC.h"

#include "app/core/ImageSliderPresenter.h"
#include "app/core/UrlOpener.h"
#include "platform/uikit/Animations.h"
#include "ui/AdvancedPageControlView.h"
#include "ui/AppColors.h"
#include "ui/ExtendedDotDrawer.h"
#include "ui/ImageSliderCollectionViewCell.h"
#include "ui/WebAddressPolicy.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>
#include <QVBoxLayout>
#include <cmath>

ImageSliderVC::ImageSliderVC() = default;

ImageSliderPresenter* ImageSliderVC::presenter()
{
    // The presenter is created in viewDidLoad, so the view is loaded first; otherwise an early
    // caller would get null.
    loadViewIfNeeded();
    return sliderPresenter;
}

void ImageSliderVC::viewDidLoad()
{
    ViewController::viewDidLoad();
    view()->setAutoFillBackground(false);
    auto* layout = new QVBoxLayout(view());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    collection = new QScrollArea(view());
    collection->setFrameStyle(0);
    collection->setWidgetResizable(false);
    collection->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    collection->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Transparent without a style sheet, which would have the slides polished and drawn
    // through style sheet rules.
    collection->setAutoFillBackground(false);
    collection->viewport()->setAutoFillBackground(false);
    control = new AdvancedPageControlView(view());
    control->setMinimumHeight(control->sizeHint().height());
    // The page control stays invisible until the first reload. This effect must remain installed,
    // since reloadSlides casts the control's effect to this type without checking it.
    auto* fade = new QGraphicsOpacityEffect(control);
    fade->setOpacity(0);
    control->setGraphicsEffect(fade);
    layout->addWidget(collection, 1);
    layout->addWidget(control);
    sliderPresenter = new ImageSliderPresenter(this, this);
}

void ImageSliderVC::setupCollectionView()
{
    strip = new QWidget;
    strip->setAutoFillBackground(false);
    stripLayout = new QHBoxLayout(strip);
    stripLayout->setContentsMargins(0, 0, 0, 0);
    stripLayout->setSpacing(paddingSpace);
    // The scroll area takes ownership of the strip, which is why it is created without a parent.
    collection->setWidget(strip);
    QScroller::grabGesture(collection->viewport(), QScroller::LeftMouseButtonGesture);
    // The scroll bar's value changes both on a swipe and during the animation in scrollToSlide, so
    // this one connection keeps the page control in step with either.
    connect(collection->horizontalScrollBar(), &QScrollBar::valueChanged, this,
        [this] { scrollViewDidScroll(); });
    collectionReady = true;
}

void ImageSliderVC::reloadSlides(int count)
{
    // Done once only: a second setup would replace the strip and destroy the slides with it.
    if (!collectionReady)
        setupCollectionView();
    QMetaObject::invokeMethod(
        this,
        [this, count] {
            static_cast<QGraphicsOpacityEffect*>(control->graphicsEffect())->setOpacity(1);
            reloadData();
            layoutSlides();
            // An empty list leaves the page control's drawer and page as they were.
            if (count >= 1) {
                setupPageControl(count);
                control->setPage(0);
            }
            Q_EMIT slidesReloaded();
        },
        Qt::QueuedConnection);
}

void ImageSliderVC::reloadData()
{
    // The slides there are stay and show the new list's advertisements, as reused cells
    // would: a reload with the same list (the home reloads on each of its answers) builds
    // nothing and fetches no picture again.
    const qsizetype count = sliderPresenter->advertisements.size();
    // Surplus slides go from the end, so the remaining ones keep their index; deleting a widget
    // also takes it out of the layout.
    while (slides.size() > count)
        delete slides.takeLast();
    while (slides.size() < count) {
        auto* cell = new ImageSliderCollectionViewCell(strip);
        cell->delegate = this;
        stripLayout->addWidget(cell);
        slides.append(cell);
    }
    for (qsizetype i = 0; i < count; ++i)
        slides.at(i)->configure(sliderPresenter->advertisements.at(i));
}

void ImageSliderVC::viewDidLayoutSubviews()
{
    layoutSlides();
}

void ImageSliderVC::layoutSlides()
{
    // A layout pass can come before the first reload, when there is no strip yet.
    if (!strip)
        return;
    // Every slide is exactly as large as the visible area.
    const QSize size = collection->viewport()->size();
    for (ImageSliderCollectionViewCell* cell : std::as_const(slides))
        cell->setFixedSize(size);
    const int count = int(slides.size());
    strip->setFixedSize(count * size.width() + qMax(0, count - 1) * paddingSpace, size.height());
    QList<qreal> snaps;
    // Snap positions are the left edges of the slides. Three slides 300 wide without padding give
    // a strip of 900 and snaps at 0, 300 and 600.
    for (int i = 0; i < count; ++i)
        snaps.append(i * (size.width() + paddingSpace));
    if (QScroller* scroller = QScroller::scroller(collection->viewport()))
        scroller->setSnapPositionsX(snaps);
}

int ImageSliderVC::currentSlide() const
{
    // Rounds to the nearest slide, so the page changes halfway: with a step of 300, an offset of
    // 140 is page 0 and 160 is page 1.
    const int width = collection->viewport()->width() + paddingSpace;
    return width > 0 ? int(std::lround(double(collection->horizontalScrollBar()->value()) / width))
                     : 0;
}

void ImageSliderVC::setupPageControl(int count)
{
    loadViewIfNeeded();
    control->setDrawer(std::make_unique<ExtendedDotDrawer>(count, 7, 0, 10, 7.5, 3.5,
        AppColors::main(), false, Qt::white, 0, Qt::transparent, 0, Qt::white));
    if (count < 1)
        return;
    control->setNumberOfPages(count);
    control->setPage(0);
}

void ImageSliderVC::scrollToSlide(int index)
{
    QMetaObject::invokeMethod(
        this,
        [this, index] {
            // Checked when the queued call runs, not when it was made, because a reload in between
            // may have removed the slide.
            if (index < 0 || index >= slides.size())
                return;
            QScrollBar* bar = collection->horizontalScrollBar();
            auto* move = new QPropertyAnimation(bar, "value");
            move->setStartValue(bar->value());
            // Uses the same step as the snap positions, so the animation ends exactly on one.
            move->setEndValue(index * (collection->viewport()->width() + paddingSpace));
            move->setDuration(Animations::slideMs);
            move->setEasingCurve(QEasingCurve::InOutQuad);
            Animations::run(move, {});
        },
        Qt::QueuedConnection);
}

void ImageSliderVC::scrollViewDidScroll()
{
    const int page = currentSlide();
    // The scroll bar reports many values within one page; the control is told only when the page
    // differs.
    if (page != control->mustGoCurrentItem)
        control->setPage(page);
}

void ImageSliderVC::openLink(const QString& link)
{
    // Strict parsing makes a malformed address invalid, where the default mode would try to repair
    // it.
    const QUrl url(link, QUrl::StrictMode);
    if (!WebAddressPolicy::allows(url, "advertisement link"))
        return;
    UrlOpener::open(url);
}

void ImageSliderVC::didTapStart(ImageSliderCollectionViewCell* cell)
{
    // The index is looked up at the time of the tap, and a cell that is not in the list is
    // ignored.
    const int index = int(slides.indexOf(cell));
    if (index >= 0)
        sliderPresenter->openAdvertisement(index);
}
