#pragma once

#include <QProcess>
#include <QString>

// A D-Bus session of its own with an unlocked, throwaway gnome-keyring, alive while this
// object lives: the real Secret Service keychain for a test, that no other test of the
// test command shares. address is the session's bus address once start() succeeded.
class PrivateKeyring {
public:
    ~PrivateKeyring();
    // False when dbus-run-session or gnome-keyring-daemon is missing or did not start.
    bool start();
    // Points this process's Secret Service calls at the session; call it before the
    // process's first keychain call.
    void useInThisProcess() const;
    // The one keyring of this process, started on first use and used by its Secret
    // Service calls (a process reaches one session bus only); nullptr when it cannot
    // start.
    static PrivateKeyring* forThisProcess();

    QString address;

private:
    QProcess process;
};
