#pragma once

#include <QString>
#include <variant>

// A failed form check. Field names are localization keys; message() gives the text
// the form shows in its error banner.
class MyValidationError {
public:
    enum class Kind {
        EmptyField,
        InvalidLink,
        invalidPrice,
        customError,
        invalidNumber,
        InvalidPhoneNumber,
        InvalidEmail
    };

    static MyValidationError EmptyField(const QString& fieldName);
    static MyValidationError InvalidLink(const QString& fieldName);
    static MyValidationError invalidPrice(const QString& fieldName);
    static MyValidationError customError(const QString& message);
    static MyValidationError invalidNumber(const QString& fieldName, const QString& value);
    static MyValidationError InvalidPhoneNumber();
    static MyValidationError InvalidEmail();

    Kind kind() const { return which; }
    // The field name key (or the custom message); empty for the two field-less cases.
    QString fieldName() const { return name; }
    // The typed text of invalidNumber.
    QString value() const { return typed; }

    QString message() const;

    bool operator==(const MyValidationError&) const = default;

private:
    MyValidationError(Kind which, QString name = {}, QString typed = {});
    Kind which;
    QString name;
    QString typed;
};
