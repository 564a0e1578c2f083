#include "platform/SecretServiceKeychain.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <qt6keychain/keychain.h>

Q_LOGGING_CATEGORY(lcKeychain, "tavro.keychain")

namespace {

template <typename Job> void runJob(Job& job)
{
    job.setAutoDelete(false);
    QEventLoop loop;
    bool done = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        done = true;
        loop.quit();
    });
    job.start();
    if (!done)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
}

bool isUnavailable(QKeychain::Error error)
{
    return error == QKeychain::NoBackendAvailable || error == QKeychain::NotImplemented
        || error == QKeychain::AccessDenied || error == QKeychain::AccessDeniedByUser
        || error == QKeychain::OtherError;
}

} // namespace

void SecretServiceKeychain::reportUnavailable(const QString& reason)
{
    if (reportedUnavailable)
        return;
    reportedUnavailable = true;
    qCWarning(lcKeychain).noquote()
        << "Keychain unavailable, stored credentials cannot be read:" << reason;
}

bool SecretServiceKeychain::write(const KeychainItem& item)
{
    QKeychain::WritePasswordJob job(item.service);
    job.setInsecureFallback(false);
    job.setKey(item.account);
    QJsonObject blob { { QStringLiteral("data"), QString::fromLatin1(item.data.toBase64()) },
        { QStringLiteral("generic"), QString::fromLatin1(item.generic.toBase64()) } };
    job.setBinaryData(QJsonDocument(blob).toJson(QJsonDocument::Compact));
    runJob(job);
    if (job.error() != QKeychain::NoError) {
        if (isUnavailable(job.error()))
            reportUnavailable(job.errorString());
        return false;
    }
    return true;
}

std::optional<KeychainItem> SecretServiceKeychain::read(
    const QString& service, const QString& account)
{
    QKeychain::ReadPasswordJob job(service);
    job.setInsecureFallback(false);
    job.setKey(account);
    runJob(job);
    if (job.error() != QKeychain::NoError) {
        if (job.error() != QKeychain::EntryNotFound && isUnavailable(job.error()))
            reportUnavailable(job.errorString());
        return std::nullopt;
    }
    const QJsonObject blob = QJsonDocument::fromJson(job.binaryData()).object();
    KeychainItem item;
    item.service = service;
    item.account = account;
    item.data = QByteArray::fromBase64(blob.value(QStringLiteral("data")).toString().toLatin1());
    item.generic
        = QByteArray::fromBase64(blob.value(QStringLiteral("generic")).toString().toLatin1());
    return item;
}

bool SecretServiceKeychain::remove(const QString& service, const QString& account)
{
    QKeychain::DeletePasswordJob job(service);
    job.setInsecureFallback(false);
    job.setKey(account);
    runJob(job);
    if (job.error() == QKeychain::EntryNotFound)
        return true;
    if (job.error() != QKeychain::NoError) {
        if (isUnavailable(job.error()))
            reportUnavailable(job.errorString());
        return false;
    }
    return true;
}
