#include "app/core/Localization.h"

#include "app/core/NumberText.h"
#include "platform/UserDefaults.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QLocale>
#include <QMutex>
#include <QTranslator>
#include <climits>
#include <cstdlib>
#include <memory>

namespace {

const QString context = QStringLiteral("Localizable");
const QString baseTable = QStringLiteral("en");

// Loaded tables by name; a name without a table maps to nullptr so it is not tried
// again. Lookups may come from any thread.
QTranslator* table(const QString& name)
{
    static QMutex mutex;
    static QHash<QString, std::shared_ptr<QTranslator>> tables;
    QMutexLocker lock(&mutex);
    auto it = tables.constFind(name);
    if (it == tables.constEnd()) {
        auto translator = std::make_shared<QTranslator>();
        const QString path = QStringLiteral(":/i18n/%1.qm").arg(name);
        if (!QFile::exists(path) || !translator->load(path))
            translator.reset();
        it = tables.insert(name, translator);
    }
    return it.value().get();
}

QTranslator* currentTable()
{
    const QString full = L102Language::currentAppleLanguageFull();
    if (QTranslator* t = table(full))
        return t;
    if (QTranslator* t = table(L102Language::currentAppleLanguage()))
        return t;
    return table(baseTable);
}

} // namespace

QString L(const QString& key)
{
    if (QTranslator* t = currentTable()) {
        const QString text = t->translate(context.toUtf8().constData(), key.toUtf8().constData());
        if (!text.isEmpty())
            return text;
    }
    return key;
}

QString Lplural(const QString& key, qint64 count)
{
    QString text;
    if (QTranslator* t = currentTable()) {
        // The table picks the form by its language's rules from an int; a count beyond
        // it takes the form of its last two digits, which every rule here depends on.
        const int n
            = count >= 0 && count <= INT_MAX ? int(count) : int(std::abs(count % 100) + 100);
        const QByteArray source = key.toUtf8();
        text = t->translate(context.toUtf8().constData(), source.constData(), nullptr, n);
        // An entry without forms has only its one text, which a count past the first
        // form does not reach.
        if (text.isEmpty())
            text = t->translate(context.toUtf8().constData(), source.constData());
    }
    if (text.isEmpty())
        return key;
    text.replace(QStringLiteral("%n"), NumberText::integer(count));
    return text;
}

QStringList L102Language::appleLanguages()
{
    const QStringList stored = UserDefaults::standard().stringList(defaultsKey);
    if (!stored.isEmpty() && stored.constFirst().size() >= 2)
        return stored;
    QStringList system = QLocale::system().uiLanguages();
    if (system.isEmpty() || system.constFirst().size() < 2)
        system = { QStringLiteral("en") };
    return system;
}

QString L102Language::currentAppleLanguageFull()
{
    return appleLanguages().constFirst();
}

QString L102Language::currentAppleLanguage()
{
    return currentAppleLanguageFull().left(2);
}

void L102Language::setAppleLanguage(const QString& code)
{
    const QString current = currentAppleLanguage();
    UserDefaults& defaults = UserDefaults::standard();
    defaults.set(defaultsKey, QJsonArray { code, current });
    defaults.synchronize();
}
