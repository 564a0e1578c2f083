#pragma once

#include "app/BaseVC.h"
#include "tourism/TourGuideItemsPresenterDelegate.h"
#include "tourism/core/TourismExpertAreasData.h"

#include <QList>
#include <QPointer>
#include <QSize>
#include <memory>
#include <optional>

class CollectionViewFlowLayout;
class QScrollArea;
class TourGuideItemsPresenter;

// One page of the guide's profile: his area cards or his language chips.
class TourGuideItemsVC : public BaseVC, public TourGuideItemsPresenterDelegate {
    Q_OBJECT
public:
    explicit TourGuideItemsVC(bool isLanguages);

    const bool isLanguages;
    TourGuideItemsPresenter* presenter = nullptr;
    QPointer<QScrollArea> collectionView;

    double paddingSpace() const { return isLanguages ? 10 : 20; }
    double insetX() const { return 15; }
    double insetY() const { return 15; }
    double itemsPerRow() const { return isLanguages ? 3 : 1; }
    double heightPerItem() const { return isLanguages ? 45 : 100; }
    // Worked out from the page's width at first use, then kept.
    double availableWidth();
    double widthPerItem() { return availableWidth() / itemsPerRow(); }

    QSize itemSize(int index);
    // The chip for a language name: 130 under a 50-point label, else the label + 80.
    static QSize chipSize(const QString& name);
    QList<QWidget*> cells() const { return cellList; }

    // An area card's edit button, with the card's index as its tag.
    void editProgram(int tag);
    void presentProgramEditor(const std::shared_ptr<TourismExpertAreasData>& program);
    void reloadItems(int count) override;

protected:
    void viewDidLoad() override;

private:
    void setupCollectionView();

    CollectionViewFlowLayout* layout = nullptr;
    QWidget* content = nullptr;
    QList<QWidget*> cellList;
    std::optional<double> width;
};
