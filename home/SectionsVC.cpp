/*
 * Builds a row of cells from the presenter's sections and keeps the chosen index, the title
 * colours and the animated underline together. Loading creates the widgets, appearing creates the
 * flow layout, and a reload, queued on the main loop, replaces the cells and then selects the
 * stored index again, or the first tab when none is stored. A tap goes to the presenter and then
 * to selectSection, which tells the host; a pager move enters the same method but scrolls and
 * recolours instead.
 */
#include "home/SectionsVC.h"

#include "home/SectionCollectionViewCell.h"
#include "home/core/SectionsPresenter.h"
#include "platform/Dispatch.h"
#include "platform/uikit/Animations.h"
#include "ui/AppColors.h"
#include "ui/ArabicCollectionFlow.h"
#include "ui/Localization.h"

#include <QApplication>
#include <QLabel>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>

SectionsVC::SectionsVC()
    : BaseVC(AppColors::main())
    , sectionsBackgroundColor(AppColors::main())
{
}

void SectionsVC::setDelegate(QObject* object, SectionsVCDelegate* delegate)
{
    delegateObject = object;
    hostDelegate = delegate;
}

SectionsVCDelegate* SectionsVC::target() const
{
    // The QPointer becomes null when the host object is destroyed, so the raw interface pointer
    // beside it is not handed out after that.
    return delegateObject ? hostDelegate : nullptr;
}

void SectionsVC::viewDidLoad()
{
    BaseVC::viewDidLoad();
    sectionsPresenter = new SectionsPresenter(this, sections, this);
    collection = new QScrollArea(view());
    collection->setFrameShape(QFrame::NoFrame);
    collection->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    collection->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll area leaves the content's size alone; reloadData sets it by hand, which is what
    // gives a long row something to scroll.
    collection->setWidgetResizable(false);
    content = new QWidget;
    collection->setWidget(content);
    line = new QWidget(view());
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, lineColor);
    line->setPalette(palette);
    line->raise();
    // The view may load after the strip is shown (a child added to a shown host).
    collection->show();
    line->show();
}

void SectionsVC::viewWillAppear(bool animated)
{
    BaseVC::viewWillAppear(animated);
    setupCollectionView();
    reloadSections();
}

void SectionsVC::viewDidLayoutSubviews()
{
    BaseVC::viewDidLayoutSubviews();
    if (collection)
        collection->setGeometry(view()->rect());
}

void SectionsVC::setupCollectionView()
{
    collection->setGeometry(view()->rect());
    QPalette palette = collection->palette();
    palette.setColor(QPalette::Window, sectionsBackgroundColor);
    collection->setPalette(palette);
    collection->setAutoFillBackground(true);
    collection->viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
    // A widget takes a new layout only when it has none, so the old one goes first. Deleting a
    // layout leaves the widgets alive; the old cells wait for reloadData, which replaces them with
    // cells added to the new flow.
    delete content->layout();
    flow = QApplication::layoutDirection() == Qt::RightToLeft ? new ArabicCollectionFlow
                                                              : new CollectionViewFlowLayout;
    flow->setScrollDirection(CollectionViewFlowLayout::ScrollDirection::horizontal);
    flow->setMinimumLineSpacing(0);
    flow->setMinimumInteritemSpacing(0);
    flow->setSectionInset(QMargins(int(insetX()), int(insetY), int(insetX()), int(insetY)));
    content->setLayout(flow);
    if (itemWidth)
        applyItemSize();
}

void SectionsVC::applyItemSize()
{
    // Worked out once, on first use, from the width the strip has then.
    if (!itemWidth && collection->width() > 0) {
        // For example, a strip 380 wide with insets of 10, four tabs and no padding leaves 380 -
        // 20 - 0 = 360, so each tab is 90 wide.
        const double available
            = collection->width() - 2 * insetX() - (itemsPerRow - 1) * paddingSpace;
        itemWidth = itemsPerRow > 0 ? available / itemsPerRow : 0;
    }
    flow->setItemSize(QSize(int(widthPerItem()), int(heightPerItem())));
    line->resize(int(widthPerItem()), line->height());
}

void SectionsVC::reloadSections()
{
    Dispatch::main([this] { reloadData(); }, this);
}

void SectionsVC::reloadData()
{
    // A reload can run before the strip has first appeared; the flow is then made here, because
    // the item size and the cells below need it.
    if (!flow)
        setupCollectionView();
    collection->setGeometry(view()->rect());
    applyItemSize();
    qDeleteAll(cellList);
    cellList.clear();
    const QList<SectionTypeEnum>& tabs = sectionsPresenter->sections;
    for (int i = 0; i < tabs.size(); ++i) {
        auto* cell = new SectionCollectionViewCell(content);
        cell->selectionTextColor = selectionTextColor;
        cell->sectionNameLabel()->setText(L(rawValue(tabs.at(i))));
        cell->setSelected(i == sectionsPresenter->selectedSection);
        // The captured index is the cell's place in this build of the row. It stays right because
        // a reload deletes the cells together with their connections.
        connect(cell, &SectionCollectionViewCell::tapped, this, [this, i] { tapped(i); });
        flow->addWidget(cell);
        cell->show();
        cellList.append(cell);
    }
    const QSize hint = flow->sizeHint();
    // At least as wide as the viewport, so a short row still fills it. The flow is applied at once
    // because the selection below reads the cells' positions to test visibility and place the
    // underline.
    content->resize(
        std::max(collection->viewport()->width(), hint.width()), collection->viewport()->height());
    flow->setGeometry(content->rect());
    line->setVisible(!cellList.isEmpty());
    for (int i = 0; i < cellList.size(); ++i) {
        // A stored index survives the reload and is reported to the host again. Without one, the
        // first tab is coloured now, while its selection waits for a later turn of the main loop.
        if (selectedIndexPath && *selectedIndexPath == i) {
            selectSection(i, false);
        } else if (!selectedIndexPath && i == 0) {
            cellList.at(0)->setSelected(true);
            scrollTo(0);
            Dispatch::main([this] { selectSection(0, false); }, this);
        }
    }
}

void SectionsVC::tapped(int index)
{
    // selectSection leaves the title colours alone when the move is not from the pager;
    // didSelectSection is the method that sets them.
    sectionsPresenter->didSelectSection(index);
    selectSection(index, false);
}

void SectionsVC::didSelectSection(int index)
{
    // The host hears a tap once, from selectSection, with the direction the move
    // really takes.
    for (int i = 0; i < cellList.size(); ++i)
        cellList.at(i)->setSelected(i == index);
}

bool SectionsVC::isCellOnScreen(int index) const
{
    if (index < 0 || index >= cellList.size())
        return false;
    const QWidget* cell = cellList.at(index);
    // Mapping to the viewport takes the scroll offset into account, which the cell's own geometry
    // does not.
    const QRect shown(cell->mapTo(collection->viewport(), QPoint(0, 0)), cell->size());
    return shown.intersects(collection->viewport()->rect());
}

void SectionsVC::selectSection(int index, bool fromPager)
{
    // An index out of range, or a cell scrolled wholly out of sight, ends the call before the
    // host, the stored index or the underline is touched.
    if (!isCellOnScreen(index))
        return;
    // With nothing stored yet, the move counts as starting from tab 0. The host is called before
    // selectedIndexPath changes, so reading that field inside the callback still gives the old
    // tab.
    const int previous = selectedIndexPath.value_or(0);
    if (fromPager) {
        Dispatch::main(
            [this, index] {
                scrollTo(index);
                for (int i = 0; i < cellList.size(); ++i)
                    cellList.at(i)->setSelected(i == index);
            },
            this);
    } else if (SectionsVCDelegate* host = target()) {
        host->didSelectSection(index, pageDirection(previous, index));
    }
    selectedIndexPath = index;
    moveLine();
}

void SectionsVC::scrollTo(int index)
{
    if (index < 0 || index >= cellList.size())
        return;
    const QWidget* cell = cellList.at(index);
    QScrollBar* bar = collection->horizontalScrollBar();
    // Puts the cell's centre in the middle of the viewport: a centre at 400 in a viewport 300 wide
    // gives 250. The scroll bar clamps the value to its range, so tabs near the ends stop at the
    // edge.
    bar->setValue(cell->geometry().center().x() - collection->viewport()->width() / 2);
}

void SectionsVC::moveLine()
{
    if (!selectedIndexPath || *selectedIndexPath >= cellList.size())
        return;
    const QWidget* cell = cellList.at(*selectedIndexPath);
    // The line is a child of the root view, not of the scrolled content, so the cell's position is
    // translated to the root. In a view 50 high the line's top is at 47.
    const QPoint at = cell->mapTo(view(), QPoint(0, 0));
    const int height = 3;
    const QRect target(at.x(), view()->height() - height, cell->width(), height);
    auto* move = new QPropertyAnimation(line, "geometry");
    move->setDuration(underlineMs);
    // Only the end is given; the animation starts from the line's current geometry.
    move->setEndValue(target);
    Animations::run(move, {});
}
