#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;

// The captain home's invitation to publish a carpool trip; it only draws itself, the
// home handles its taps.
class CarpoolingView : public QWidget {
    Q_OBJECT
public:
    explicit CarpoolingView(QWidget* parent = nullptr);

    QPointer<QWidget> contentView;
    QPointer<QLabel> titleLabel;
    QPointer<QLabel> descLabel;
};
