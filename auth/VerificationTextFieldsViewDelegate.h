#pragma once

#include <QStringList>

class VerificationTextFieldsViewDelegate {
public:
    virtual ~VerificationTextFieldsViewDelegate() = default;
    // All four digits are in: check them.
    virtual void submitCode(const QStringList& digits) = 0;
};
