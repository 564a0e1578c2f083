#pragma once

#include <QLabel>
#include <QWidget>

// A tab of the tabbed trip lists: its title over an underline that shows while the
// tab is selected.
class MyRidesCollectionViewCell : public QWidget {
    Q_OBJECT
public:
    explicit MyRidesCollectionViewCell(QWidget* parent = nullptr);

    QLabel* tabNameLabel = nullptr;
    QWidget* underLineView = nullptr;

    bool isSelected() const { return selected; }
    void setSelected(bool isSelected);

private:
    bool selected = false;
};
