#pragma once

#include "ui/KVXCheckBox.h"

// The thin grey radio circle, filled with the brand colour and checked in white when
// on: the radio box of the list rows.
class CricleCheckBox : public KVXCheckBox {
    Q_OBJECT
public:
    explicit CricleCheckBox(QWidget* parent = nullptr);
};
