#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

// A passenger's tax-invoice request on a trip (trip record "RequestTaxInvoice").
// Every key but "InvoiceURL" must be there; "Status" may be null.
struct RequestTaxInvoice {
    qint64 id = 0;
    qint64 tripId = 0;
    qint64 userId = 0;
    std::optional<QString> invoiceURL;
    QString creationDate;
    // 0 pending, 1 under processing, 2 completed, 3 rejected.
    std::optional<qint64> status;

    static std::optional<RequestTaxInvoice> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;

    bool operator==(const RequestTaxInvoice&) const = default;
};
