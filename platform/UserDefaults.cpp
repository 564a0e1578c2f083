/*
 * Stores values in an INI file as JSON text under escaped keys. set() wraps a value in a
 * one-element array and object() unwraps it; the typed getters read through object() and convert
 * what they find, falling back to an empty, false or zero result. standard() creates its instance
 * on first use unless setStandard has already supplied one.
 */
#include "platform/UserDefaults.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>

namespace {

// The single slot that standard() and setStandard() share, built on first use and so ready
// whatever the order of static initialization.
std::shared_ptr<UserDefaults>& standardInstance()
{
    static std::shared_ptr<UserDefaults> instance;
    return instance;
}

// '%' is escaped as well, which keeps different keys apart: "a/b" becomes "a%2Fb", while a literal
// "a%2Fb" becomes "a%252Fb".
QString escapeKey(const QString& key)
{
    QString out;
    out.reserve(key.size());
    for (QChar c : key) {
        if (c == u'%')
            out += QStringLiteral("%25");
        else if (c == u'/')
            out += QStringLiteral("%2F");
        else if (c == u'\\')
            out += QStringLiteral("%5C");
        else
            out += c;
    }
    return out;
}

QString unescapeKey(const QString& key)
{
    QString out = key;
    out.replace(QStringLiteral("%2F"), QStringLiteral("/"));
    out.replace(QStringLiteral("%5C"), QStringLiteral("\\"));
    // "%25" must come last. Undone first, "a%252Fb" would turn into "a%2Fb" and then wrongly into
    // "a/b".
    out.replace(QStringLiteral("%25"), QStringLiteral("%"));
    return out;
}

} // namespace

UserDefaults::UserDefaults(const QString& filePath)
    : settings(std::make_unique<QSettings>(filePath, QSettings::IniFormat))
{
}

UserDefaults& UserDefaults::standard()
{
    auto& instance = standardInstance();
    if (!instance) {
        const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QDir().mkpath(dir);
        instance = std::make_shared<UserDefaults>(dir + QStringLiteral("/defaults.ini"));
    }
    return *instance;
}

void UserDefaults::setStandard(std::shared_ptr<UserDefaults> defaults)
{
    standardInstance() = std::move(defaults);
}

bool UserDefaults::contains(const QString& key) const
{
    return settings->contains(escapeKey(key));
}

QJsonValue UserDefaults::object(const QString& key) const
{
    const QVariant stored = settings->value(escapeKey(key));
    if (!stored.isValid())
        return QJsonValue(QJsonValue::Undefined);
    // Stored wrapped in a one-element array so scalars are valid JSON documents.
    const QJsonDocument doc = QJsonDocument::fromJson(stored.toString().toUtf8());
    // Text that set() did not write reads as undefined, so contains() can be true for a key whose
    // object() is undefined.
    if (!doc.isArray() || doc.array().size() != 1)
        return QJsonValue(QJsonValue::Undefined);
    return doc.array().first();
}

void UserDefaults::set(const QString& key, const QJsonValue& value)
{
    // Undefined has no JSON form, so it removes the key. Null does have one: it is stored as
    // [null] and the key then exists.
    if (value.isUndefined()) {
        remove(key);
        return;
    }
    const QByteArray text = QJsonDocument(QJsonArray { value }).toJson(QJsonDocument::Compact);
    const QString escaped = escapeKey(key);
    const QString stored = QString::fromUtf8(text);
    // Storing what is there already leaves the file alone (a launch writes back the
    // same user record).
    const QVariant held = settings->value(escaped);
    // The type is checked too, because an INI value with unquoted commas is read as a list and not
    // as a string.
    if (held.typeId() == QMetaType::QString && held.toString() == stored)
        return;
    settings->setValue(escaped, stored);
}

void UserDefaults::remove(const QString& key)
{
    settings->remove(escapeKey(key));
}

QString UserDefaults::string(const QString& key) const
{
    const QJsonValue v = object(key);
    if (v.isString())
        return v.toString();
    // Seventeen digits are enough to restore the exact double: 5 gives "5", but 0.1 gives
    // "0.10000000000000001".
    if (v.isDouble())
        return QString::number(v.toDouble(), 'g', 17);
    if (v.isBool())
        return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    return {};
}

bool UserDefaults::boolean(const QString& key) const
{
    const QJsonValue v = object(key);
    if (v.isBool())
        return v.toBool();
    if (v.isDouble())
        return v.toDouble() != 0;
    // Besides the exact word "true", a string counts as true when it is a nonzero integer: "2" is
    // true, "yes" is false.
    if (v.isString())
        return v.toString() == QLatin1String("true") || v.toString().toInt() != 0;
    return false;
}

int UserDefaults::integer(const QString& key) const
{
    const QJsonValue v = object(key);
    // The fraction is cut off, so 2.9 gives 2, whereas the string "2.9" is no integer and gives 0.
    if (v.isDouble())
        return static_cast<int>(v.toDouble());
    if (v.isBool())
        return v.toBool() ? 1 : 0;
    if (v.isString())
        return v.toString().toInt();
    return 0;
}

double UserDefaults::number(const QString& key) const
{
    const QJsonValue v = object(key);
    if (v.isDouble())
        return v.toDouble();
    if (v.isBool())
        return v.toBool() ? 1 : 0;
    if (v.isString())
        return v.toString().toDouble();
    return 0;
}

QStringList UserDefaults::stringList(const QString& key) const
{
    QStringList out;
    const QJsonValue v = object(key);
    if (!v.isArray())
        return out;
    for (const QJsonValue& item : v.toArray()) {
        // Items that are not strings are dropped: ["ar", 3] gives just "ar".
        if (item.isString())
            out << item.toString();
    }
    return out;
}

QStringList UserDefaults::keys() const
{
    QStringList out;
    for (const QString& k : settings->allKeys())
        out << unescapeKey(k);
    return out;
}

void UserDefaults::synchronize()
{
    // QSettings writes with a delay; this writes pending changes now and picks up changes made to
    // the file elsewhere.
    settings->sync();
}

QString UserDefaults::filePath() const
{
    return settings->fileName();
}
