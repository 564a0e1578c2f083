#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// What an offer row shows, told in this order by the one who fills it.
class CaptainOfferCellView {
public:
    virtual ~CaptainOfferCellView() = default;
    virtual void showPrice(const QString& price) = 0;
    virtual void showCaptainName(const QString& name) = 0;
    // The photo's address; none shows the placeholder alone.
    virtual void showCaptainImage(const std::optional<QString>& address) = 0;
    // A rate above 0, or none for the no-rate text.
    virtual void showRate(const std::optional<double>& rate) = 0;
    virtual void showTripsCount(qint64 count) = 0;
    virtual void hideButtons(bool hidden) = 0;
};
