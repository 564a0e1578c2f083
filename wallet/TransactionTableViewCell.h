#pragma once

#include "ui/BaseTableViewCell.h"
#include "wallet/core/Transaction.h"

#include <QPointer>
#include <QTimeZone>

class DashedLineView;
class QLabel;

// One wallet movement: reason, signed amount in the added or deducted colour, the
// added/deducted wording and the local date, over a faint dashed separator.
class TransactionTableViewCell : public BaseTableViewCell {
    Q_OBJECT
public:
    explicit TransactionTableViewCell(QWidget* parent = nullptr);

    QPointer<QLabel> amountLabel;
    QPointer<QLabel> dateTimeLabel;
    QPointer<QLabel> reasonLabel;
    QPointer<QLabel> transactionTypeLabel;
    QPointer<DashedLineView> dashedLine;

    void configure(
        const Transaction& transaction, const QTimeZone& localZone = QTimeZone::systemTimeZone());

    // The server's UTC date (fraction dropped) in localZone as "dd-MM-yyyy , hh:mm a",
    // in Egyptian Arabic when right to left, else American English; the cut text as it
    // stands when it does not read.
    static QString dateText(const QString& serverDate, bool rightToLeft,
        const QTimeZone& localZone = QTimeZone::systemTimeZone());

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* lineHost;
};
