#pragma once

#include <QPointer>
#include <QWidget>

class CricleCheckBox;
class QLabel;

// A row of the list picker: a radio or check box and the item's name. The box takes
// no touches, so a tap anywhere on the row is a row tap; the popup alone sets it.
class PickerCell : public QWidget {
    Q_OBJECT
public:
    explicit PickerCell(QWidget* parent = nullptr);

    QPointer<CricleCheckBox> checkBoxView;
    QPointer<QLabel> itemNameLabel;
};
