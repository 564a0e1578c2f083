/*
 * Simulates the owner check from a single answer: an override set by setAnswer() wins, else the
 * biometricDemo setting decides. canEvaluatePolicy() and evaluatePolicy() both ask
 * configuredAnswer(), so they agree unless the answer changes in between.
 */
#include "platform/BiometricAuthenticator.h"

#include "platform/AppConfig.h"
#include "platform/Dispatch.h"

#include <QMutex>

namespace {
QMutex mutex;
std::optional<BiometricAuthenticator::Answer> overridden;
} // namespace

BiometricAuthenticator::Answer BiometricAuthenticator::configuredAnswer()
{
    {
        QMutexLocker lock(&mutex);
        if (overridden)
            return *overridden;
    }
    // Case and outer spaces are ignored, so " Fail " gives fail; other text or no value gives
    // notAvailable.
    const QString value = AppConfig::current().valueOr(AppConfig::biometricDemo).trimmed();
    if (value.compare(QStringLiteral("succeed"), Qt::CaseInsensitive) == 0)
        return Answer::succeed;
    if (value.compare(QStringLiteral("fail"), Qt::CaseInsensitive) == 0)
        return Answer::fail;
    return Answer::notAvailable;
}

// Passing std::nullopt removes the override and brings the configured answer back.
void BiometricAuthenticator::setAnswer(std::optional<Answer> answer)
{
    QMutexLocker lock(&mutex);
    overridden = answer;
}

bool BiometricAuthenticator::canEvaluatePolicy()
{
    return configuredAnswer() != Answer::notAvailable;
}

void BiometricAuthenticator::evaluatePolicy(const QString& reason, Completion completion)
{
    (void)reason; // a real sensor shows it; the stand-in has nothing to show it on
    // Read before dispatching, so a later setAnswer() does not alter a check already under way.
    const Answer answer = configuredAnswer();
    Dispatch::global([answer, completion = std::move(completion)] {
        switch (answer) {
        case Answer::succeed:
            completion(true, std::nullopt);
            break;
        case Answer::fail:
            completion(false, QStringLiteral("Authentication failed."));
            break;
        case Answer::notAvailable:
            completion(false, QStringLiteral("Biometry is not available on this device."));
            break;
        }
    });
}
