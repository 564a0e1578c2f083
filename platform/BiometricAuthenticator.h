#pragma once

#include <QString>
#include <functional>
#include <optional>

// The device's owner check by face or fingerprint. This machine has no such sensor:
// the configuration value "biometricDemo" makes the check succeed ("succeed") or be
// refused ("fail"); without it biometrics are not available.
class BiometricAuthenticator {
public:
    enum class Answer { notAvailable, succeed, fail };
    using Completion = std::function<void(bool success, const std::optional<QString>& error)>;

    static Answer configuredAnswer();
    // Tests set the answer directly; nothing restores the configured one.
    static void setAnswer(std::optional<Answer> answer);

    static bool canEvaluatePolicy();
    // Answers on a pool thread, as the platform does; error is the localized
    // description of why the check did not pass.
    static void evaluatePolicy(const QString& reason, Completion completion);
};
