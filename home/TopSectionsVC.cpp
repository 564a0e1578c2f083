/*
 * Lays a row of chips over a rounded indicator that slides behind the selected one. Chip sizes
 * derive from the root view's width, so a layout pass after loading recomputes them, places the
 * cells again and moves the indicator. A reload replaces the cells from sections, then selects the
 * stored index again or picks the first chip. Choices go through selectSection, which colours the
 * chip, tells the host, records the index and starts the slide.
 */
#include "home/TopSectionsVC.h"

#include "home/SectionCollectionViewCell.h"
#include "platform/Dispatch.h"
#include "platform/uikit/Animations.h"
#include "ui/AppColors.h"
#include "ui/CollectionViewFlowLayout.h"
#include "ui/Localization.h"
#include "ui/ViewStyle.h"

#include <QLabel>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>

TopSectionsVC::TopSectionsVC() = default;

void TopSectionsVC::setDelegate(QObject* object, TopTabsVCDelegate* delegate)
{
    delegateObject = object;
    hostDelegate = delegate;
}

TopTabsVCDelegate* TopSectionsVC::target() const
{
    // Null once the host object is gone, so callers test the result before each use.
    return delegateObject ? hostDelegate : nullptr;
}

double TopSectionsVC::availableWidth() const
{
    // The width counts as 0 until the view is loaded, because asking for view() here would load
    // it. The cast is needed since view() is not const.
    const double width = isViewLoaded() ? const_cast<TopSectionsVC*>(this)->view()->width() : 0;
    return width - 2 * insetX - (itemsPerRow - 1) * paddingSpace;
}

double TopSectionsVC::widthPerItem() const
{
    // For example, 400 wide with insets of 10, four chips and gaps of 8 leaves 400 - 20 - 24 =
    // 356, or 89 each. A count of zero gives 0 instead of a division by zero.
    return itemsPerRow > 0 ? availableWidth() / itemsPerRow : 0;
}

void TopSectionsVC::viewDidLoad()
{
    ScreenBase::viewDidLoad();
    ViewStyle::of(view())->setBackgroundColor(AppColors::white());
    ViewStyle::of(view())->setCornerRadius(view()->width() / 2.0);
    collection = new QScrollArea(view());
    collection->setFrameShape(QFrame::NoFrame);
    collection->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    collection->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    collection->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    collection->viewport()->setAutoFillBackground(false);
    content = new QWidget;
    collection->setWidget(content);
    // Clear all the way down, so the indicator behind the chips shows.
    collection->setAutoFillBackground(false);
    content->setAutoFillBackground(false);

    indicator = new QWidget(view());
    indicator->setGeometry(QRectF(insetX, insetY, widthPerItem(), heightPerItem()).toRect());
    ViewStyle::of(indicator)->setBackgroundColor(AppColors::main());
    ViewStyle::of(indicator)->setCornerRadius(heightPerItem() / 2);
    ViewStyle::of(indicator)->setClipsToBounds(true);
    indicator->setAttribute(Qt::WA_TransparentForMouseEvents);
    // A child created later is stacked above its earlier siblings, so without this the indicator
    // would cover the chips.
    indicator->lower();
    // The view may load after the chips are shown (a child added to a shown host).
    collection->show();
    indicator->show();
}

void TopSectionsVC::viewWillAppear(bool animated)
{
    ScreenBase::viewWillAppear(animated);
    setupCollectionView();
}

void TopSectionsVC::setupCollectionView()
{
    collection->setGeometry(view()->rect());
    collection->horizontalScrollBar()->setEnabled(isScrollingEnabled);
    // The content can hold one layout at a time. Deleting the old one leaves the cells alive, and
    // the loop below hands them to the new flow, so appearing again keeps the row without a
    // reload.
    delete content->layout();
    flow = new CollectionViewFlowLayout;
    flow->setScrollDirection(CollectionViewFlowLayout::ScrollDirection::horizontal);
    flow->setMinimumLineSpacing(paddingSpace);
    flow->setSectionInset(QMargins(int(insetX), int(insetY), int(insetX), int(insetY)));
    flow->setItemSize(QSize(int(widthPerItem()), int(heightPerItem())));
    content->setLayout(flow);
    for (SectionCollectionViewCell* cell : std::as_const(cellList))
        flow->addWidget(cell);
    layoutCells();
}

void TopSectionsVC::viewDidLayoutSubviews()
{
    ScreenBase::viewDidLayoutSubviews();
    // A layout pass may come before viewDidLoad has created the scroll area.
    if (!collection)
        return;
    // The sizes follow the root's width after every layout pass.
    collection->setGeometry(view()->rect());
    if (flow)
        flow->setItemSize(QSize(int(widthPerItem()), int(heightPerItem())));
    layoutCells();
    moveRoundedView();
}

void TopSectionsVC::reloadSectionsOnMain()
{
    Dispatch::main([this] { reloadData(); }, this);
}

void TopSectionsVC::layoutCells()
{
    if (!flow)
        return;
    const QSize hint = flow->sizeHint();
    // Never smaller than the viewport, and wider when the chips need it, which is what makes the
    // row scroll. The flow is applied at once so that callers can read the cells' final positions.
    content->resize(std::max(collection->viewport()->width(), hint.width()),
        std::max(collection->viewport()->height(), hint.height()));
    flow->setGeometry(content->rect());
}

void TopSectionsVC::reloadData()
{
    // Asking for the view loads it, which creates the scroll area and content used below; a reload
    // may therefore come before the chips are ever shown.
    if (!isViewLoaded())
        view();
    if (!flow)
        setupCollectionView();
    collection->setGeometry(view()->rect());
    flow->setItemSize(QSize(int(widthPerItem()), int(heightPerItem())));
    qDeleteAll(cellList);
    cellList.clear();
    for (int i = 0; i < sections.size(); ++i) {
        auto* cell = new SectionCollectionViewCell(content);
        cell->sectionNameLabel()->setText(L(sections.at(i)->title()));
        // The index is the chip's place in this build of the row; a reload deletes the cell and
        // its connection together.
        connect(cell, &SectionCollectionViewCell::tapped, this, [this, i] { tapped(i); });
        flow->addWidget(cell);
        cell->show();
        cellList.append(cell);
    }
    layoutCells();
    for (int i = 0; i < cellList.size(); ++i) {
        // A stored index is selected again straight away, which also tells the host. With none
        // stored, the first chip gets its selected colour now and the full selection follows on
        // the main loop.
        if (selectedIndexPath && *selectedIndexPath == i) {
            selectSection(i);
        } else if (!selectedIndexPath && i == 0) {
            cellList.at(0)->setSelected(true);
            Dispatch::main([this] { selectSection(0); }, this);
        }
    }
}

bool TopSectionsVC::isCellOnScreen(int index) const
{
    if (index < 0 || index >= cellList.size())
        return false;
    const QWidget* cell = cellList.at(index);
    const QRect shown(cell->mapTo(collection->viewport(), QPoint(0, 0)), cell->size());
    return shown.intersects(collection->viewport()->rect());
}

void TopSectionsVC::tapped(int index)
{
    // selectSection does not unselect other chips, so the previous one is cleared here, while
    // selectedIndexPath still points to it. Tapping the selected chip skips this.
    if (selectedIndexPath && *selectedIndexPath != index && isCellOnScreen(*selectedIndexPath))
        cellList.at(*selectedIndexPath)->setSelected(false);
    selectSection(index);
}

void TopSectionsVC::selectSection(int index)
{
    // An invalid index or a chip wholly out of sight changes nothing and is not reported.
    if (!isCellOnScreen(index))
        return;
    SectionCollectionViewCell* cell = cellList.at(index);
    cell->setSelected(true);
    // Taken before the index is overwritten, as the direction needs both ends of the move; with
    // nothing stored it starts from 0. The host is called while selectedIndexPath still holds the
    // old value.
    const int previous = selectedIndexPath.value_or(0);
    if (isScrollingEnabled) {
        QScrollBar* bar = collection->horizontalScrollBar();
        // Centres the chip: a centre at 250 in a viewport 300 wide gives 100. Values outside the
        // bar's range are clamped, so the end chips stay at the edge.
        bar->setValue(cell->geometry().center().x() - collection->viewport()->width() / 2);
    }
    if (TopTabsVCDelegate* host = target())
        host->didSelectSection(index, pageDirection(previous, index));
    selectedIndexPath = index;
    moveRoundedView();
}

void TopSectionsVC::moveRoundedView()
{
    // Layout passes call this too, so it can run before anything is selected or when the stored
    // index lies beyond the current cells.
    if (!indicator || !selectedIndexPath || *selectedIndexPath >= cellList.size())
        return;
    const QWidget* cell = cellList.at(*selectedIndexPath);
    const QRect frame(cell->mapTo(view(), QPoint(0, 0)), cell->size());
    const bool rtl = view()->layoutDirection() == Qt::RightToLeft;
    const double width = widthPerItem();
    // In right-to-left layouts the indicator lines up with the chip's right edge: a chip at 100,
    // 90 wide, with an indicator 80 wide, puts it at 110. Otherwise it lines up with the left
    // edge.
    const QRectF to = rtl
        ? QRectF(frame.x() + frame.width() - width, insetY, width, indicator->height())
        : QRectF(frame.x(), frame.y(), width, indicator->height());
    auto* move = new QPropertyAnimation(indicator, "geometry");
    move->setDuration(indicatorMs);
    // With no start value, the slide begins wherever the indicator is now.
    move->setEndValue(to.toRect());
    indicator->show();
    Animations::run(move, {});
}
