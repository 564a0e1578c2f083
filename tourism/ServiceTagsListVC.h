#pragma once

#include "ui/ScreenBase.h"

#include <QPointer>
#include <QSize>

class ServiceTagCollectionViewCell;
class ServiceTagsListPresenter;
class UICollectionViewCenterLayout;

// A child grid of centred tag chips (areas or languages) that reports the height it
// needs through its preferred content size.
class ServiceTagsListVC : public ScreenBase {
    Q_OBJECT
public:
    static constexpr int paddingSpace = 10;
    static constexpr int itemsPerRow = 3;
    static constexpr int heightPerItem = 45;

    explicit ServiceTagsListVC(QWidget* parent = nullptr);

    bool isArea = true;
    bool isFirstTime = true;
    int insetX() const { return 0; }
    int insetY() const { return 10; }
    ServiceTagsListPresenter* presenter = nullptr;
    QPointer<QWidget> tagsCollectionView;

    // The chip for the name measured with the default font: 70 under 50 points, else +20.
    static QSize chipSize(const QString& name);
    static QSize chipSizeForWidth(int fittedWidth);
    QSize itemSize(int index) const;
    QSize preferredContentSize() const { return preferred; }
    // Shows the presenter's tags again.
    void reloadData();
    QList<ServiceTagCollectionViewCell*> chips() const { return cells; }

Q_SIGNALS:
    void preferredContentSizeChanged(const QSize& size);

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

private:
    void setupCollectionView();

    UICollectionViewCenterLayout* layout = nullptr;
    QList<ServiceTagCollectionViewCell*> cells;
    QSize preferred;
};
