#pragma once

#include <QPointer>
#include <QWidget>

class CricleCheckBox;
class QLabel;

// A list row with a green radio box that mirrors the row's selected state; a tap on
// the box area selects the row, not the box.
class OptionCellView : public QWidget {
    Q_OBJECT
public:
    explicit OptionCellView(QWidget* parent = nullptr);

    QPointer<CricleCheckBox> radioButton;
    QPointer<QLabel> nameLabel;

    bool isSelected() const { return selected; }
    // Sets the box to match, without animation and without telling its group.
    void setSelected(bool selected);

private:
    bool selected = false;
};
