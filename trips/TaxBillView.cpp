/*
 * Shows the state of a trip's tax invoice in a section card, with a button either to request it or
 * to view it. setTaxBillModel switches between these states and keeps the request, which
 * viewInvoiceTapped later reads for the address. Requesting is left to the owner through
 * onRequestInvoice, while viewing opens the address from here after a check.
 */
#include "trips/TaxBillView.h"

#include "app/core/UrlOpener.h"
#include "platform/LoopbackAddress.h"
#include "trips/HorizontalInfoCell.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/Localization.h"

#include <QHBoxLayout>
#include <QUrl>

TaxBillView::TaxBillView(QWidget* parent)
    : TripSectionCard(QStringLiteral("tax_invoice"), parent)
{
    auto* row = new QHBoxLayout;
    requestStatusTitleLabel = new QLabel(L(QStringLiteral("tax_invoice_status")), contentView);
    requestStatusTitleLabel->setStyleSheet(
        QStringLiteral("color: %1;").arg(AppColors::secondaryText().name()));
    statusLabel = new QLabel(contentView);
    statusLabel->setFont(AppFont::font(AppFont::Weight::medium, 15));
    row->addWidget(requestStatusTitleLabel, 1);
    row->addWidget(statusLabel);
    body->addLayout(row);
    const QString style = QStringLiteral("QPushButton { background: %1; color: white; "
                                         "border-radius: 10px; padding: 8px; }")
                              .arg(AppColors::main().name());
    requestButton = new QPushButton(L(QStringLiteral("tax_invoice_request")), contentView);
    viewInvoiceButton = new QPushButton(L(QStringLiteral("view_tax_invoice")), contentView);
    for (QPushButton* b : { requestButton, viewInvoiceButton }) {
        b->setStyleSheet(style);
        b->setFont(AppFont::font(AppFont::Weight::semiBold, 15));
        body->addWidget(b);
    }
    viewInvoiceButton->hide();
    connect(requestButton, &QPushButton::clicked, this, &TaxBillView::requestButtonTapped);
    connect(viewInvoiceButton, &QPushButton::clicked, this, &TaxBillView::viewInvoiceTapped);
    // Starts in the state without a request: only the request button shows, and the status row is
    // hidden.
    setTaxBillModel(std::nullopt);
}

void TaxBillView::setTaxBillModel(const std::optional<RequestTaxInvoice>& request)
{
    // Stored before the checks below, so the model always holds the latest request passed in.
    model = request;
    if (!request) {
        requestButton->show();
        viewInvoiceButton->hide();
        requestStatusTitleLabel->hide();
        statusLabel->hide();
        return;
    }
    // A request with a missing status, or one outside 0 to 3, returns here and leaves the visible
    // widgets as they are.
    if (!request->status || *request->status < 0 || *request->status > 3)
        return;
    statusLabel->setText(taxInvoiceStatusText(*request->status));
    requestStatusTitleLabel->show();
    statusLabel->show();
    // Once a request with a known status exists, it cannot be asked for again from this card.
    requestButton->hide();
    // Viewing needs both status 2 and an address: status 2 without an address, or status 1 with
    // one, keeps the button hidden.
    viewInvoiceButton->setVisible(*request->status == 2 && request->invoiceURL);
}

void TaxBillView::requestButtonTapped()
{
    // Does nothing until the owner has set the callback. The card itself changes only when the
    // owner passes in a new model.
    if (onRequestInvoice)
        onRequestInvoice();
}

// Strict parsing makes a malformed address an invalid URL, where the default mode would try to
// correct it. The scheme and host rule itself is in LoopbackAddress.
bool TaxBillView::isOpenableInvoiceAddress(const QString& address)
{
    return LoopbackAddress::isSecureOrLoopback(QUrl(address, QUrl::StrictMode));
}

void TaxBillView::viewInvoiceTapped()
{
    // Without a stored request, an address or a passed check, the tap has no effect and shows no
    // message.
    if (!model || !model->invoiceURL || !isOpenableInvoiceAddress(*model->invoiceURL))
        return;
    UrlOpener::open(QUrl(*model->invoiceURL));
}
