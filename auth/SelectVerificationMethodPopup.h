#pragma once

#include "app/BasePopupVC.h"
#include "auth/core/VerificationMethodType.h"

#include <QList>
#include <QPointer>
#include <optional>

class CricleCheckBox;
class CustomButton;
class QLabel;

// The choice of the channel of a new code, WhatsApp or SMS, confirmed by a button.
class SelectVerificationMethodPopup : public BasePopupVC {
    Q_OBJECT
public:
    // One row of the list.
    struct Row {
        QPointer<QWidget> view;
        QPointer<QLabel> chargeTypeImageView;
        QPointer<QLabel> chargeTypeNameLabel;
        QPointer<CricleCheckBox> checkBox;
    };

    SelectVerificationMethodPopup();

    // Held weakly; a SelectVerificationMethodPopupDelegate.
    QPointer<QObject> delegate;
    QList<VerificationMethodType> methods = VerificationMethod::allCases();
    std::optional<VerificationMethodType> selectedMethod;
    QPointer<QWidget> tableView;
    QPointer<QLabel> headerLabel;
    QPointer<CustomButton> selectButton;
    QList<Row> rows;

    void selectRow(int row);
    void confirmTapped();
    QWidget* card() const { return cardView; }

protected:
    void viewDidLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> cardView;
};
