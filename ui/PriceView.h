#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
struct PriceModel;

// A bill row: the title at the reading side, the value with its unit at the other, on a
// white capsule.
class PriceView : public QWidget {
    Q_OBJECT
public:
    explicit PriceView(QWidget* parent = nullptr);

    // The localized title and the value formatted with its measure.
    void configure(const PriceModel& model);

    QPointer<QWidget> contentView;
    QPointer<QLabel> titleLabel;
    QPointer<QLabel> valueLabel;

protected:
    void resizeEvent(QResizeEvent* event) override;
};
