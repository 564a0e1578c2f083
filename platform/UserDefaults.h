#pragma once

#include <QJsonValue>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <memory>

// Small persistent key-value state of the app. Values are kept as JSON so that
// booleans, numbers, strings, lists and dictionaries come back with their type.
// Keys are used exactly as given: '/' and '\' are escaped so QSettings never
// turns them into groups.
class UserDefaults {
public:
    explicit UserDefaults(const QString& filePath);

    // The app-wide instance; tests replace it with one in a temp folder.
    static UserDefaults& standard();
    static void setStandard(std::shared_ptr<UserDefaults> defaults);

    bool contains(const QString& key) const;
    // Undefined when the key is absent.
    QJsonValue object(const QString& key) const;
    void set(const QString& key, const QJsonValue& value);
    void remove(const QString& key);

    QString string(const QString& key) const;
    bool boolean(const QString& key) const;
    int integer(const QString& key) const;
    double number(const QString& key) const;
    QStringList stringList(const QString& key) const;
    QStringList keys() const;

    void synchronize();
    QString filePath() const;

private:
    std::unique_ptr<QSettings> settings;
};
