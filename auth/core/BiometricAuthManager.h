#pragma once

#include <QString>
#include <functional>
#include <optional>

// Biometric confirmation of the device owner, for the login and the captain home.
class BiometricAuthManager {
public:
    // The defaults Boolean a settings row writes; missing counts as off.
    static inline const QString biometricSwitchKey = QStringLiteral("biometricSwitchState");

    static bool isSwitchOn();
    static bool canUseBiometrics();
    // Asks the device; completion runs on the main thread with its answer.
    static void authenticate(
        std::function<void(bool success, const std::optional<QString>& error)> completion);
};
