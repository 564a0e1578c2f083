#pragma once

#include <QLabel>
#include <QWidget>

// One icon of the captain preference strip.
class HorizontalInfoCell : public QWidget {
    Q_OBJECT
public:
    explicit HorizontalInfoCell(QWidget* parent = nullptr);

    QLabel* preferenceImageView = nullptr;
};

// The localized text of a tax-invoice request status: 0 pending, 1 under processing,
// 2 completed, any other code rejected.
QString taxInvoiceStatusText(qint64 status);
