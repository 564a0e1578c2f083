#pragma once

#include "auth/core/SendVCodeModel.h"

#include <QString>
#include <QVariantMap>
#include <variant>

// What the code screen confirms, with its phone data.
struct VerificationType {
    struct forgetPassword {
        QString phone; // national number, sent to the server
        QString fullPhone; // as shown to the user
        bool operator==(const forgetPassword&) const = default;
    };
    struct verify {
        SendVCodeModel params;
        QString fullPhone;
        bool operator==(const verify&) const = default;
    };
    struct ChangePhone {
        QVariantMap params;
        bool operator==(const ChangePhone&) const = default;
    };

    std::variant<forgetPassword, verify, ChangePhone> value;

    // The phone as the description shows it; empty for ChangePhone.
    QString shownPhone() const;

    bool operator==(const VerificationType&) const = default;
};
