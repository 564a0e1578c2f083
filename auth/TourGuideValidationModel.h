#pragma once

#include "app/core/AnyPickerItem.h"
#include "auth/core/MyValidationError.h"

#include <QList>
#include <QMap>
#include <QString>
#include <functional>
#include <optional>

// The tour-guide application form at the moment of sending, checked in a fixed order
// and turned into the request's text parameters (sent untrimmed).
struct TourGuideValidationModel {
    std::optional<QString> expericenceInString;
    std::optional<QString> bio;
    std::optional<QString> hourCostInString;
    std::optional<QList<AnyPickerItem>> areas;
    std::optional<QList<AnyPickerItem>> languages;
    std::optional<QString> tripProgram;

    using Parameters = QMap<QString, QString>;
    // Calls exactly one callback, before returning.
    void validate(const std::function<void(const Parameters&)>& onSuccess,
        const std::function<void(const MyValidationError&)>& onFailure) const;
};
