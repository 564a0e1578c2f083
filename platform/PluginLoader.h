#pragma once

#include <QObject>
#include <QString>

// The facilities that the first screen does not need (the outside connections, audio
// and camera, PDF, phone numbers, the Secret Service) are Qt plugins, so that their
// libraries load on first use instead of at launch. A plugin is looked up by name in the build's plugin folder
// only, loaded once and kept for the life of the process. A missing or broken plugin
// logs one error line and yields null; every caller then carries on without it.
class PluginLoader {
public:
    // The plugin's instance as its interface T; null when it cannot be loaded or does
    // not implement T. Safe from any thread.
    template <class T> static T* load(const QString& name)
    {
        return qobject_cast<T*>(instance(name));
    }

    static QObject* instance(const QString& name);

    // Tests stand in an instance (null: the plugin counts as missing) for a name until
    // reset(); no file is loaded for such a name.
    static void replace(const QString& name, QObject* instance);
    static void reset(const QString& name);
};
