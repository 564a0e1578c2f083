#pragma once

#include "prebook/core/CaptainOfferCellView.h"
#include "ui/BaseTableViewCellWithIdentifier.h"

#include <QPointer>

class ImageView;
class QLabel;
class QPushButton;

// One captain's offer in the passenger's offers table: photo, name, rate, trip count,
// price, and accept and reject, which report the row itself to the delegate.
class PrebookOfferTableViewCell : public BaseTableViewCellWithIdentifier,
                                  public CaptainOfferCellView {
    Q_OBJECT
public:
    explicit PrebookOfferTableViewCell(QWidget* parent = nullptr);

    QPointer<QLabel> captainNameLabel;
    QPointer<QLabel> offerPriceLabel;
    QPointer<ImageView> captainImageView;
    QPointer<QLabel> captainRateLabel;
    QPointer<QWidget> buttonsStackView;
    QPointer<QPushButton> acceptButton;
    QPointer<QPushButton> rejectButton;
    QPointer<QLabel> captainTripsCountLabel;
    // Held weakly.
    QPointer<QObject> delegate;

    // Rows of this kind show no highlight when selected.
    static constexpr bool highlightsSelection = false;

    void showPrice(const QString& price) override;
    void showCaptainName(const QString& name) override;
    void showCaptainImage(const std::optional<QString>& address) override;
    void showRate(const std::optional<double>& rate) override;
    void showTripsCount(qint64 count) override;
    void hideButtons(bool hidden) override;

    void acceptOffer();
    void rejectOffer();

    // The rate's shortest decimal text, keeping one fraction digit for whole numbers.
    static QString rateText(double rate);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
