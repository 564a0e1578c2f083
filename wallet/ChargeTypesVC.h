#pragma once

#include "app/ViewControllerWithTitle.h"
#include "wallet/core/ChargeTypesPresenterDelegate.h"

#include <QPointer>

class ChargeTypeCell;
class ChargeTypesPresenter;
class CustomButton;
class QListWidget;
class QPushButton;

// The list of top-up methods; the send button opens the top-up of the chosen one.
class ChargeTypesVC : public ViewControllerWithTitle, public ChargeTypesPresenterDelegate {
    Q_OBJECT
public:
    ChargeTypesVC(const QString& title, const QColor& statusColor);

    QPointer<QListWidget> tableView;
    QPointer<CustomButton> sendButton;
    QPointer<QPushButton> closeButton;
    ChargeTypesPresenter* presenter = nullptr;

    ChargeTypeCell* cellAt(int row) const;
    // The row the table holds selected; -1 for none.
    int selectedRow() const;
    void selectRow(int row);
    void charge();
    void close();
    void openCharge(const ChargeTypeEnum& type) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void syncCells();
};
