#pragma once

#include <QProcess>
#include <QString>

// A D-Bus session of its own with an unlocked, throwaway gnome-keyring: the real Secret
// Service, which no other test sharing the test command's keyring can touch meanwhile.
// It lives until this object goes.
class PrivateKeyring {
public:
    PrivateKeyring() = default;
    PrivateKeyring(const PrivateKeyring&) = delete;
    PrivateKeyring& operator=(const PrivateKeyring&) = delete;
    ~PrivateKeyring();

    // Starts the session; false when dbus-run-session or gnome-keyring-daemon is missing.
    bool start();
    // The session bus address, once started.
    QString address;

private:
    QProcess process;
};
