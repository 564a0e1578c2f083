#pragma once

#include "ui/BaseTableViewCell.h"

#include <QPointer>

class QLabel;

// A question row with its answer beside it. The FAQ list shows questions as section
// headers instead and does not use this row.
class FaqTableViewCell : public BaseTableViewCell {
    Q_OBJECT
public:
    explicit FaqTableViewCell(QWidget* parent = nullptr);

    QPointer<QLabel> questionLabel;
    QPointer<QLabel> answerLabel;
};
