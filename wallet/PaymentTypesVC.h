#pragma once

#include "app/BaseVC.h"
#include "app/core/PaymentWay.h"

#include <QList>
#include <QMargins>
#include <QPointer>

class CustomButton;
class QGridLayout;
class QLabel;
class QLineEdit;
class QScrollArea;
class ServiceCollectionViewCell;

// Another payment way and an amount for a running checkout: two boxes a row, the
// amount field and next. Nothing opens it yet.
class PaymentTypesVC : public BaseVC {
    Q_OBJECT
public:
    PaymentTypesVC();

    QPointer<QLabel> choosePaymentTitleLabel;
    QPointer<QLineEdit> amountTextField;
    QPointer<CustomButton> nextButton;
    QPointer<QScrollArea> collectionView;
    // Held weakly: a PaymentTypesVCDelegate.
    QPointer<QObject> delegate;

    const QMargins sectionInsets { 0, 0, 0, 0 };
    const int paddingSpace = 15;
    const int itemsPerRow = 2;

    // The metadata's payment ways, read on first use.
    const QList<PaymentWay>& payments();
    ServiceCollectionViewCell* cellAt(int item) const;
    void selectItem(int item);
    int selectedItem() const { return selected; }
    void next();
    void didChangeTextWithField();
    // An item of a collection this wide.
    QSize itemSize(int collectionWidth) const;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layoutItems();
    std::optional<QList<PaymentWay>> ways;
    QList<ServiceCollectionViewCell*> cells;
    QGridLayout* grid = nullptr;
    int selected = -1;
};
