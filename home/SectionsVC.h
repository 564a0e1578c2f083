#pragma once

#include "app/BaseVC.h"
#include "home/core/SectionTypeEnum.h"
#include "home/core/SectionsPresenterDelegate.h"
#include "home/core/SectionsVCDelegate.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <optional>

class CollectionViewFlowLayout;
class QScrollArea;
class SectionCollectionViewCell;
class SectionsPresenter;

// A row of tab titles with an underline under the chosen tab, driving its host's
// pages: a tap tells the host (forward when the new index is greater than the
// previous one, reverse otherwise); a swipe in the host moves the selection through
// selectSection(index, true) without telling it again.
class SectionsVC : public BaseVC, public SectionsPresenterDelegate {
    Q_OBJECT
public:
    static constexpr int stripHeight = 50;
    static constexpr int underlineMs = 200;

    SectionsVC();

    // Set by the host before the strip loads.
    QList<SectionTypeEnum> sections;
    double itemsPerRow = 4;
    double insetY = 0;
    double paddingSpace = 0;
    QColor lineColor = Qt::white;
    QColor sectionsBackgroundColor;
    QColor selectionTextColor = Qt::white;
    // Held weakly: the QObject behind the delegate.
    void setDelegate(QObject* object, SectionsVCDelegate* delegate);

    double insetX() const { return 10; }
    double widthPerItem() const { return itemWidth.value_or(0); }
    double heightPerItem() const { return stripHeight - 2 * insetY; }
    std::optional<int> selectedIndexPath;
    SectionsPresenter* presenter() const { return sectionsPresenter; }
    QScrollArea* sectionsCollectionView() const { return collection; }
    QWidget* lineView() const { return line; }
    QList<SectionCollectionViewCell*> cells() const { return cellList; }

    void selectSection(int index, bool fromPager);
    // Whether the tab's cell lies (at least partly) in the visible part of the row.
    bool isCellOnScreen(int index) const;

    // SectionsPresenterDelegate
    void reloadSections() override;
    void didSelectSection(int index) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

private:
    void setupCollectionView();
    void applyItemSize();
    void reloadData();
    void tapped(int index);
    void scrollTo(int index);
    void moveLine();
    SectionsVCDelegate* target() const;

    SectionsPresenter* sectionsPresenter = nullptr;
    QScrollArea* collection = nullptr;
    QWidget* content = nullptr;
    CollectionViewFlowLayout* flow = nullptr;
    QWidget* line = nullptr;
    QList<SectionCollectionViewCell*> cellList;
    std::optional<double> itemWidth;
    QPointer<QObject> delegateObject;
    SectionsVCDelegate* hostDelegate = nullptr;
};
