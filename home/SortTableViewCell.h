#pragma once

#include "ui/BaseTableViewCellWithIdentifier.h"
#include "ui/NameModel.h"

#include <memory>

class CheckBox;
class QLabel;

// One row of the question popup: the item's name and a radio mark that follows the
// item's check mark. The row has no highlight of its own.
class SortTableViewCell : public BaseTableViewCellWithIdentifier {
    Q_OBJECT
public:
    explicit SortTableViewCell(QWidget* parent = nullptr);

    std::shared_ptr<NameModel> filter;
    QLabel* sortNameLabel() const { return label; }
    CheckBox* radioButton() const { return radio; }
    bool isSelected() const { return selected; }

    void configure();
    // The row's selected state: the item takes it, then the radio follows the item.
    void setSelected(bool on);

private:
    void updateRadio();

    QLabel* label;
    CheckBox* radio;
    bool selected = false;
};
