/*
 * Builds a centred, margin-free icon holder whose picture is set from outside, and separately
 * turns a tax-invoice status code into localized text.
 */
#include "trips/HorizontalInfoCell.h"

#include "ui/Localization.h"

#include <QVBoxLayout>

HorizontalInfoCell::HorizontalInfoCell(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    preferenceImageView = new QLabel(this);
    preferenceImageView->setAlignment(Qt::AlignCenter);
    layout->addWidget(preferenceImageView);
}

QString taxInvoiceStatusText(qint64 status)
{
    switch (status) {
    case 0:
        return L(QStringLiteral("pending"));
    case 1:
        return L(QStringLiteral("under_processing"));
    case 2:
        return L(QStringLiteral("completed"));
    // Negative codes land here too, so both 3 and -1 read as rejected.
    default:
        return L(QStringLiteral("rejected"));
    }
}
