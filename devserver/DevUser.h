#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// A user the demo knows: sign-in phone and password plus the profile the server returns.
struct DevUser {
    int id = 0;
    QString phone; // as the app sends it in "phoneNumber"
    QString password; // the sample users' only
    // Accounts made at run time keep a salted hash instead, so that the state file
    // holds no password.
    QByteArray salt;
    QByteArray passwordHash;
    QJsonObject profile; // the user model without "Token"

    // A sample user with the password "123456" and a verified, enabled profile.
    static DevUser sample(int id, const QString& name, const QString& phone, const QString& email);

    bool hasPassword(const QString& candidate) const;
    void setPassword(const QString& newPassword);
};
