#pragma once

#include "ui/DropDownType.h"
#include "ui/NameModel.h"

// Receives the items chosen in a question popup, in the list's order, with the field
// it was opened for; it dismisses the popup.
class QuestionFilterPopupDelegate {
public:
    virtual ~QuestionFilterPopupDelegate() = default;
    virtual void didApplySelection(const NameModels& items, DropDownType type) = 0;
};
