#include "plugins/secretservice/SecretServicePlugin.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <libsecret/secret.h>

Q_LOGGING_CATEGORY(lcKeychain, "tavro.keychain")

namespace {

// The item layout the app has always stored: the secret is the base64 text of a JSON
// object with "data" and "generic", under the attributes "server" (service), "user"
// (account) and "type". Items written by earlier versions read unchanged.
const SecretSchema* schema()
{
    static const SecretSchema itemSchema = {
        "org.qt.keychain",
        SECRET_SCHEMA_DONT_MATCH_NAME,
        {
            { "user", SECRET_SCHEMA_ATTRIBUTE_STRING },
            { "server", SECRET_SCHEMA_ATTRIBUTE_STRING },
            { "type", SECRET_SCHEMA_ATTRIBUTE_STRING },
            { nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING },
        },
        0,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
    };
    return &itemSchema;
}

// Takes ownership of a GError and yields its message.
QString take(GError* error)
{
    const QString message = QString::fromUtf8(error->message);
    g_error_free(error);
    return message;
}

} // namespace

void SecretServicePlugin::reportUnavailable(const QString& reason)
{
    if (reportedUnavailable.exchange(true))
        return;
    qCWarning(lcKeychain).noquote()
        << "Keychain unavailable, stored credentials cannot be read:" << reason;
}

bool SecretServicePlugin::write(const KeychainItem& item)
{
    const QJsonObject blob { { QStringLiteral("data"), QString::fromLatin1(item.data.toBase64()) },
        { QStringLiteral("generic"), QString::fromLatin1(item.generic.toBase64()) } };
    QByteArray secret = QJsonDocument(blob).toJson(QJsonDocument::Compact).toBase64();
    const QByteArray service = item.service.toUtf8();
    const QByteArray account = item.account.toUtf8();
    GError* error = nullptr;
    // Replaces an item with the same attributes.
    const gboolean stored = secret_password_store_sync(schema(), SECRET_COLLECTION_DEFAULT,
        service.constData(), secret.constData(), nullptr, &error, "user", account.constData(),
        "server", service.constData(), "type", "base64", nullptr);
    secret.fill('\0');
    if (error) {
        reportUnavailable(take(error));
        return false;
    }
    return stored;
}

std::optional<KeychainItem> SecretServicePlugin::read(
    const QString& service, const QString& account)
{
    const QByteArray serviceText = service.toUtf8();
    const QByteArray accountText = account.toUtf8();
    GError* error = nullptr;
    gchar* secret = secret_password_lookup_sync(schema(), nullptr, &error, "user",
        accountText.constData(), "server", serviceText.constData(), nullptr);
    if (error) {
        reportUnavailable(take(error));
        return std::nullopt;
    }
    if (!secret)
        return std::nullopt; // no such item
    const QByteArray json = QByteArray::fromBase64(QByteArray(secret));
    secret_password_free(secret);
    const QJsonObject blob = QJsonDocument::fromJson(json).object();
    KeychainItem item;
    item.service = service;
    item.account = account;
    item.data = QByteArray::fromBase64(blob.value(QStringLiteral("data")).toString().toLatin1());
    item.generic
        = QByteArray::fromBase64(blob.value(QStringLiteral("generic")).toString().toLatin1());
    return item;
}

bool SecretServicePlugin::remove(const QString& service, const QString& account)
{
    const QByteArray serviceText = service.toUtf8();
    const QByteArray accountText = account.toUtf8();
    GError* error = nullptr;
    // False without an error when there was nothing to delete, which is not a failure.
    secret_password_clear_sync(schema(), nullptr, &error, "user", accountText.constData(), "server",
        serviceText.constData(), nullptr);
    if (error) {
        reportUnavailable(take(error));
        return false;
    }
    return true;
}
