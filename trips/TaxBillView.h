#pragma once

#include "trips/TripSectionCard.h"
#include "trips/core/RequestTaxInvoice.h"

#include <QPushButton>
#include <functional>
#include <optional>

// The tax invoice card of a finished trip: the request button, or the request's
// status and, once completed, a button that opens the invoice.
class TaxBillView : public TripSectionCard {
    Q_OBJECT
public:
    explicit TaxBillView(QWidget* parent = nullptr);

    QLabel* requestStatusTitleLabel = nullptr;
    QLabel* statusLabel = nullptr;
    QPushButton* requestButton = nullptr;
    QPushButton* viewInvoiceButton = nullptr;
    std::function<void()> onRequestInvoice;

    const std::optional<RequestTaxInvoice>& taxBillModel() const { return model; }
    // A status outside 0 to 3 leaves the card as it was.
    void setTaxBillModel(const std::optional<RequestTaxInvoice>& request);

    void requestButtonTapped();
    // Opens the invoice only over https (http only to this machine): the address
    // comes from the server and is not handed to the desktop otherwise.
    void viewInvoiceTapped();
    static bool isOpenableInvoiceAddress(const QString& address);

private:
    std::optional<RequestTaxInvoice> model;
};
