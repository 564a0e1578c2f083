#pragma once

#include "ui/KVXCheckBox.h"

// The square, black-outlined check box, filled with the brand colour and checked in
// white when on.
class MainCheckBox : public KVXCheckBox {
    Q_OBJECT
public:
    explicit MainCheckBox(QWidget* parent = nullptr);
};
