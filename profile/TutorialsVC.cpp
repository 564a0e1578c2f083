/*
 * Presents the tutorial as full-width pages in a horizontal scroller, with page dots and two
 * buttons. The pages come from the shared constants or, failing that, from a request that also
 * fills those constants. Setting up the strip must come before the cells are loaded, since they
 * are placed inside it. The scroll position drives the state: swipes and the Next button both move
 * the scroll bar, and its signal updates the current page, the dots and the buttons.
 */
#include "profile/TutorialsVC.h"

#include "app/Coordinator.h"
#include "app/core/AppConstants.h"
#include "net/MetaDataRoutes.h"
#include "net/ReplyHandling.h"
#include "platform/Dispatch.h"
#include "platform/UserDefaults.h"
#include "platform/uikit/Animations.h"
#include "profile/TutorialCollectionViewCell.h"
#include "ui/ActivityLoader.h"
#include "ui/AdvancedPageControlView.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/ArabicCollectionFlow.h"
#include "ui/ExtendedDotDrawer.h"
#include "ui/Localization.h"
#include "ui/Toast.h"

#include <QHBoxLayout>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>
#include <QVBoxLayout>
#include <cmath>

namespace {
const QColor dots(0x22, 0x2D, 0x61);
} // namespace

TutorialsVC::TutorialsVC() = default;

void TutorialsVC::viewDidLoad()
{
    ViewController::viewDidLoad();
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, safeAreaInsets().top(), 0, safeAreaInsets().bottom() + 16);
    column->setSpacing(12);

    collection = new QScrollArea(this);
    collection->setFrameShape(QFrame::NoFrame);
    // layoutPages sets the strip's size itself; a resizable widget would be fitted to the viewport
    // instead.
    collection->setWidgetResizable(false);
    // The bar is hidden but still holds the scroll position, which this class reads, animates and
    // listens to.
    collection->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    collection->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    collection->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    collection->viewport()->setAutoFillBackground(false);
    control = new AdvancedPageControlView(this);
    control->setMinimumHeight(control->sizeHint().height());
    control->setMinimumWidth(120);

    next = new QPushButton(this);
    skip = new QPushButton(this);
    next->setMinimumHeight(50);
    next->setFont(AppFont::font(AppFont::Weight::bold, 16));
    next->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none; "
                                       "border-radius: 10px; }")
                            .arg(AppColors::main().name()));
    skip->setFlat(true);
    skip->setFont(AppFont::font(AppFont::Weight::medium, 15));
    // A text button, a finger tall, so that it and the button above split no touch.
    skip->setMinimumHeight(44);
    connect(next, &QPushButton::clicked, this, &TutorialsVC::handleNext);
    connect(skip, &QPushButton::clicked, this, &TutorialsVC::skipTutorial);

    auto* buttons = new QVBoxLayout;
    buttons->setContentsMargins(24, 0, 24, 0);
    buttons->setSpacing(6);
    buttons->addWidget(next);
    buttons->addWidget(skip);
    column->addWidget(collection, 1);
    column->addWidget(control, 0, Qt::AlignHCenter);
    column->addLayout(buttons);
    // Until pages arrive the buttons keep their resting titles.
    next->setText(L(QStringLiteral("get_started_button")));
    skip->setText(L(QStringLiteral("skip_button")));

    // A stored list counts as loaded even when it is empty, so no request is sent in that case.
    if (AppConstants::shared().tutorials) {
        tutorials = *AppConstants::shared().tutorials;
        setupUI();
        reloadData();
        return;
    }
    getTutorials();
}

void TutorialsVC::getTutorials()
{
    showActivityLoader(std::nullopt, 10);
    requestModel<QList<TutorialPageModel>>(
        MetaDataRoutes::getTutorials(), this,
        [this](const AnyModel& reply) {
            hideActivityLoader();
            const std::optional<QList<TutorialPageModel>> list
                = reply.as<QList<TutorialPageModel>>();
            if (!list)
                return;
            // Kept in the shared constants so that opening the tutorial again needs no request.
            AppConstants::shared().tutorials = *list;
            tutorials = *list;
            Dispatch::main(
                [this] {
                    setupUI();
                    reloadData();
                },
                this);
        },
        [this](const CustomAPIError& error) {
            hideActivityLoader();
            const QString message = error.message();
            // The message is captured by value because the error object belongs to a callback that
            // has ended by the time this runs.
            Dispatch::main(
                [message] { showToast(ToastTheme::error, L(QStringLiteral("Error")), message); },
                this);
        });
}

void TutorialsVC::setupUI()
{
    // The strip, the touch gesture and the scroll connection are made once. A repeated call skips
    // them, so a scroll is not handled twice, and refreshes just the dots and buttons.
    if (!strip) {
        strip = new QWidget;
        strip->setAutoFillBackground(false);
        auto* flow = new ArabicCollectionFlow(strip);
        flow->setScrollDirection(CollectionViewFlowLayout::ScrollDirection::horizontal);
        flow->setMinimumLineSpacing(0);
        flow->setMinimumInteritemSpacing(0);
        flow->setSectionInset(QMargins());
        collection->setWidget(strip);
        strip->setAutoFillBackground(false); // the scroll area turns it on
        QScroller::grabGesture(collection->viewport(), QScroller::LeftMouseButtonGesture);
        connect(collection->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &TutorialsVC::scrollViewDidScroll);
    }
    setupPageControl(int(tutorials.size()));
    next->setText(L(QStringLiteral("get_started_button")));
    skip->setText(L(QStringLiteral("skip_button")));
    updateButtons();
}

// The drawer and the control both receive the count, and the two must agree. A new drawer is made
// each time because it takes its count when it is built.
void TutorialsVC::setupPageControl(int count)
{
    control->setDrawer(std::make_unique<ExtendedDotDrawer>(
        count, 7, 0, 10, 7.5, 3.5, dots, false, Qt::white, 0, Qt::transparent, 0, dots));
    control->setNumberOfPages(count);
    control->update();
}

// Replaces the cells with one for each tutorial. Deleting the old widgets also takes them out of
// the strip's layout. The strip must already exist, so setupUI has to run first.
void TutorialsVC::reloadData()
{
    qDeleteAll(pages);
    pages.clear();
    for (const TutorialPageModel& page : std::as_const(tutorials)) {
        auto* cell = new TutorialCollectionViewCell(strip);
        cell->setPage(page);
        strip->layout()->addWidget(cell);
        pages << cell;
    }
    layoutPages();
}

void TutorialsVC::viewDidLayoutSubviews()
{
    layoutPages();
}

void TutorialsVC::resizeEvent(QResizeEvent* event)
{
    ViewController::resizeEvent(event);
    layoutPages();
}

void TutorialsVC::layoutPages()
{
    // Layout and resize events can arrive before any pages do, when the strip has not been made
    // yet.
    if (!strip || !collection)
        return;
    // Each page is as wide as the list and as high as it.
    const QSize size = collection->viewport()->size();
    // The cast is unchecked and relies on setupUI having given the strip a flow layout.
    auto* flow = static_cast<CollectionViewFlowLayout*>(strip->layout());
    flow->setItemSize(size);
    for (TutorialCollectionViewCell* cell : std::as_const(pages))
        cell->setFixedSize(size);
    // Three pages on a viewport 360 wide make a strip of 1080, with snap positions at 0, 360 and
    // 720, so a swipe comes to rest on a whole page.
    strip->setFixedSize(int(pages.size()) * size.width(), size.height());
    QList<qreal> snaps;
    for (int i = 0; i < pages.size(); ++i)
        snaps << i * size.width();
    if (QScroller* scroller = QScroller::scroller(collection->viewport()))
        scroller->setSnapPositionsX(snaps);
}

int TutorialsVC::contentOffset() const
{
    // Measured from the first page, which a right-to-left list shows at its right end.
    return collection->horizontalScrollBar()->value();
}

void TutorialsVC::scrollViewDidScroll()
{
    const int width = collection->width() - 28;
    // Rounding changes the page halfway: with a divisor of 360, an offset of 179 gives page 0 and
    // 180 gives page 1. A list too narrow to divide by counts as page 0.
    const int page = width > 0 ? int(std::lround(double(contentOffset()) / width)) : 0;
    // This runs for every small scroll step, so the control is told just when the page differs
    // from the one it is heading for.
    if (control->mustGoCurrentItem != page)
        control->setPage(page);
    currentPage = page;
    updateButtons();
}

// The last page hides Skip and renames Next. With three pages that is index 2, since 2 + 1 equals
// 3. An empty list never matches, because 0 + 1 is not 0, so both buttons stay.
void TutorialsVC::updateButtons()
{
    if (currentPage + 1 == tutorials.size()) {
        skip->hide();
        next->setText(L(QStringLiteral("start_App_button")));
    } else {
        next->setText(L(QStringLiteral("get_started_button")));
        skip->show();
    }
}

void TutorialsVC::handleNext()
{
    // With no pages (a failed fetch, an empty list) there is nothing to move to: Next
    // finishes as Skip does.
    if (tutorials.isEmpty() || currentPage == tutorials.size() - 1) {
        finish();
        return;
    }
    // From page 1 of three, with a viewport 360 wide, the target is page 2 and the bar glides to
    // 720.
    const int target = qMin(int(tutorials.size()) - 1, currentPage + 1);
    QScrollBar* bar = collection->horizontalScrollBar();
    const int offset = target * collection->viewport()->width();
    // Animating the bar's value emits its change signal along the way, so scrollViewDidScroll
    // updates the page and buttons and nothing needs setting here.
    auto* move = new QPropertyAnimation(bar, "value");
    move->setStartValue(bar->value());
    move->setEndValue(offset);
    move->setDuration(Animations::slideMs);
    move->setEasingCurve(QEasingCurve::InOutQuad);
    Animations::run(move, {});
}

void TutorialsVC::skipTutorial()
{
    finish();
}

// Both ways out of the tutorial end here. The flag is stored before the root screen is replaced,
// so it is already set when the login screen is created.
void TutorialsVC::finish()
{
    UserDefaults::standard().set(QStringLiteral("sliderKey"), true);
    Coordinator::setLoginRoot();
}
