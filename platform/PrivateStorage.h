#pragma once

#include <QString>
#include <QStringList>

// Keeps what the app stores (defaults with the user record and tokens, caches,
// files) readable by its user alone, as a phone's app sandbox would: folders 0700,
// files 0600.
class PrivateStorage {
public:
    // The app's data and cache folders (as QStandardPaths names them).
    static QStringList appFolders();
    // From now on everything this process creates is private (a umask of 077); the
    // given folders are created private and what was stored in them before they
    // were private is made private too. Call once at start, before anything is
    // stored.
    static void prepare(const QStringList& folders = appFolders());
    // Creates a folder (and its missing parents) and makes it and everything in it
    // private; false when it cannot be created.
    static bool makePrivate(const QString& folder);
    // Whether the folder exists as a folder of its user alone (mode 0700).
    static bool isPrivateFolder(const QString& folder);
};
