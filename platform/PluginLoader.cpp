#include "platform/PluginLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QLoggingCategory>
#include <QMutex>
#include <QPluginLoader>

Q_LOGGING_CATEGORY(lcPlugins, "tavro.plugins")

namespace {

struct Registry {
    QMutex mutex;
    QHash<QString, QObject*> loaded; // null once a load has failed
    QHash<QString, QObject*> replaced;
};

Registry& registry()
{
    static Registry shared;
    return shared;
}

// Only plain names: a name never reaches outside the plugin folder.
bool isPlainName(const QString& name)
{
    if (name.isEmpty())
        return false;
    for (const QChar c : name) {
        if (!(c.isLetterOrNumber() && c.unicode() < 0x80) && c != QLatin1Char('_'))
            return false;
    }
    return true;
}

// The loader of a plugin that loaded stays alive: the plugin is never unloaded while the
// app runs. Made here alone, so that the leak check can name this one allocation.
[[gnu::noinline]] QPluginLoader* keptPluginLoader(const QString& file)
{
    return new QPluginLoader(file);
}

QObject* loadFile(const QString& name)
{
    if (!isPlainName(name)) {
        qCCritical(lcPlugins).noquote() << "plugin name refused:" << name;
        return nullptr;
    }
    // Fixed at build time; never taken from the environment or the working folder.
    const QString file = QDir(QStringLiteral(TAVRO_PLUGIN_DIR)).filePath(name);
    QPluginLoader* loader = keptPluginLoader(file);
    QObject* object = loader->instance();
    if (!object) {
        qCCritical(lcPlugins).noquote()
            << "plugin" << name << "not available:" << loader->errorString();
        delete loader;
        return nullptr;
    }
    // A first use on a pool thread must not tie the instance to that thread.
    if (QCoreApplication* app = QCoreApplication::instance())
        object->moveToThread(app->thread());
    return object;
}

} // namespace

QObject* PluginLoader::instance(const QString& name)
{
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    if (auto it = r.replaced.constFind(name); it != r.replaced.cend())
        return *it;
    if (auto it = r.loaded.constFind(name); it != r.loaded.cend())
        return *it;
    QObject* object = loadFile(name);
    r.loaded.insert(name, object);
    return object;
}

void PluginLoader::replace(const QString& name, QObject* instance)
{
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    r.replaced.insert(name, instance);
}

void PluginLoader::reset(const QString& name)
{
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    r.replaced.remove(name);
}
