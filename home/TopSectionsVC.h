/*
 * Declares the chip strip's screen: what it shows is set through public fields, and its private
 * methods rebuild, place and follow the chips. The size getters derive from the insets, the
 * spacing and itemsPerRow, so a change to those values changes the sizes returned next. The widget
 * pointers start null, and so do the getters that hand them out.
 */
#pragma once

#include "home/core/SectionProtocol.h"
#include "home/core/TopTabsVCDelegate.h"
#include "ui/ScreenBase.h"

#include <QList>
#include <QPointer>
#include <memory>
#include <optional>

class CollectionViewFlowLayout;
class QScrollArea;
class SectionCollectionViewCell;

// A short row of rounded chips above a paged list, with a main-colour capsule sliding
// under the chosen chip. A tap tells the host which page to show.
class TopSectionsVC : public ScreenBase {
    Q_OBJECT
public:
    static constexpr int rowHeight = 70;
    static constexpr int indicatorMs = 300;

    TopSectionsVC();

    QList<std::shared_ptr<const SectionProtocol>> sections;
    double itemsPerRow = 2;
    bool isScrollingEnabled = true;
    double insetX = 10;
    double insetY = 10;
    double paddingSpace = 10;
    // Empty means no chip is chosen, which is different from index 0, the first chip.
    std::optional<int> selectedIndexPath;
    // Held weakly: the QObject behind the delegate.
    void setDelegate(QObject* object, TopTabsVCDelegate* delegate);

    double availableWidth() const;
    double widthPerItem() const;
    // The vertical inset is taken off above and below: with insetY 10 the chips are 70 - 2 * 10 =
    // 50 high.
    double heightPerItem() const { return rowHeight - 2 * insetY; }

    QWidget* roundedView() const { return indicator; }
    QScrollArea* sectionsCollectionView() const { return collection; }
    QList<SectionCollectionViewCell*> cells() const { return cellList; }

    void reloadSectionsOnMain();
    void selectSection(int index);
    bool isCellOnScreen(int index) const;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

private:
    void setupCollectionView();
    void reloadData();
    void layoutCells();
    void tapped(int index);
    void moveRoundedView();
    TopTabsVCDelegate* target() const;

    QWidget* indicator = nullptr;
    QScrollArea* collection = nullptr;
    QWidget* content = nullptr;
    CollectionViewFlowLayout* flow = nullptr;
    QList<SectionCollectionViewCell*> cellList;
    QPointer<QObject> delegateObject;
    // A plain pointer does not notice when its host is destroyed. Its QObject is therefore kept
    // beside it in delegateObject, which Qt clears at that moment.
    TopTabsVCDelegate* hostDelegate = nullptr;
};
