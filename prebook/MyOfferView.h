#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;
struct PriceModel;

// The captain's own offer on a prebooked trip request: its status, the two totals and
// the delete button. The host fills the texts and asks for any confirmation.
class MyOfferView : public QWidget {
    Q_OBJECT
public:
    explicit MyOfferView(QWidget* parent = nullptr);

    QPointer<QWidget> contentView;
    QPointer<QLabel> titleLabel;
    QPointer<QPushButton> deleteOfferButton;
    // The bill rows, arranged top to bottom.
    QPointer<QWidget> billInfoStackView;
    QPointer<QLabel> offerStatusLabel;

    std::function<void()> didTapOnDeleteOffer;

    // Replaces the rows: one price row each, a dashed line before the last. The rows are
    // the trip records' bill rows (filled here directly: the shared price row's own
    // configure takes ui's record of the same name, which cannot meet this one).
    void configureBillInfo(const QList<PriceModel>& rows);
    // The views arranged in billInfoStackView, in order.
    QList<QWidget*> arrangedSubviews() const;

    void didTapOnDelete();
    // The value, a space and the unit's localized text.
    static QString valueText(const PriceModel& row);
};
