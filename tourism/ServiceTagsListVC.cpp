/*
 * Fills a grid with one chip per tag of the presenter and works out the height the grid needs. The
 * layout is made on the first appearance, and reloadData() then rebuilds the chips and runs a
 * layout pass. That pass sends out the new preferred size when it has changed.
 */
#include "tourism/ServiceTagsListVC.h"

#include "home/ServiceTagCollectionViewCell.h"
#include "tourism/core/ServiceTagsListPresenter.h"
#include "ui/UICollectionViewCenterLayout.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>

ServiceTagsListVC::ServiceTagsListVC(QWidget* parent)
    : ScreenBase(parent)
{
}

void ServiceTagsListVC::viewDidLoad()
{
    ScreenBase::viewDidLoad();
    // The presenter takes isArea here, so it has to be set before the view loads.
    presenter = new ServiceTagsListPresenter(isArea, this);
    tagsCollectionView = new QWidget(view());
    tagsCollectionView->setObjectName(QStringLiteral("tagsCollectionView"));
}

void ServiceTagsListVC::viewDidAppear(bool animated)
{
    ScreenBase::viewDidAppear(animated);
    if (!isFirstTime)
        return;
    setupCollectionView();
    isFirstTime = false;
}

void ServiceTagsListVC::setupCollectionView()
{
    layout = new UICollectionViewCenterLayout(tagsCollectionView);
    layout->setMinimumLineSpacing(10);
    layout->setMinimumInteritemSpacing(10);
    layout->setSectionInset(QMargins(insetX(), insetY(), insetX(), insetY()));
    reloadData();
}

QSize ServiceTagsListVC::chipSize(const QString& name)
{
    QLabel label;
    label.setFont(QApplication::font());
    // A throwaway label gives the width, including any margin a label adds to its text.
    label.setText(name);
    return chipSizeForWidth(label.sizeHint().width());
}

QSize ServiceTagsListVC::chipSizeForWidth(int fitted)
{
    // Fitted widths of 30 and 49 both give 70, 50 gives 70 too, and 80 gives 100, so no chip is
    // narrower than 70.
    return QSize(fitted < 50 ? 70 : fitted + 20, heightPerItem);
}

QSize ServiceTagsListVC::itemSize(int index) const
{
    const QList<AnyPickerItem>& items = presenter->items;
    return chipSize(index >= 0 && index < items.size() ? items.at(index).name() : QString());
}

void ServiceTagsListVC::reloadData()
{
    // Before the first appearance there is nothing to fill; setupCollectionView() calls this again
    // once the layout exists.
    if (!layout)
        return;
    qDeleteAll(cells);
    cells.clear();
    const QList<AnyPickerItem> shown(
        presenter->secondListItems.begin(), presenter->secondListItems.end());
    for (int i = 0; i < shown.size(); ++i) {
        auto* cell = new ServiceTagCollectionViewCell(tagsCollectionView);
        cell->tagNameLabel()->setText(shown.at(i).name());
        cell->setFixedSize(itemSize(i));
        layout->addWidget(cell);
        cells.append(cell);
    }
    viewDidLayoutSubviews();
}

void ServiceTagsListVC::viewDidLayoutSubviews()
{
    ScreenBase::viewDidLayoutSubviews();
    if (!tagsCollectionView)
        return;
    tagsCollectionView->setGeometry(view()->rect());
    // A height of 100 stands while there are no tags or no layout yet.
    QSize size(tagsCollectionView->width(), 100);
    if (!presenter->secondListItems.isEmpty() && layout)
        size = QSize(
            tagsCollectionView->width(), layout->heightForWidth(tagsCollectionView->width()));
    if (size != preferred) {
        // Stored before the signal, so a slot that asks preferredContentSize() gets the new value.
        // An unchanged size is not reported, which keeps a parent that resizes this view in
        // response from being called over and over.
        preferred = size;
        Q_EMIT preferredContentSizeChanged(size);
    }
}
