/*
 * Reads the stored biometric switch and asks the device to confirm its owner; authenticate itself
 * consults neither the switch nor the availability check.
 */
#include "auth/core/BiometricAuthManager.h"

#include "platform/BiometricAuthenticator.h"
#include "platform/Dispatch.h"
#include "platform/UserDefaults.h"

bool BiometricAuthManager::isSwitchOn()
{
    return UserDefaults::standard().boolean(biometricSwitchKey);
}

bool BiometricAuthManager::canUseBiometrics()
{
    return BiometricAuthenticator::canEvaluatePolicy();
}

void BiometricAuthManager::authenticate(
    std::function<void(bool success, const std::optional<QString>& error)> completion)
{
    BiometricAuthenticator::evaluatePolicy(QStringLiteral("Authenticate using Face ID or Touch ID"),
        [completion = std::move(completion)](bool success, const std::optional<QString>& error) {
            // Success and error are captured by copy, since this task may run after the
            // surrounding callback has returned.
            Dispatch::main([completion, success, error] { completion(success, error); });
        });
}
