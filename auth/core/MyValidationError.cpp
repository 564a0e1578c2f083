/*
 * Builds the form errors and turns them into text. Each factory stores a kind with the strings it
 * was given, and translation happens only when message is called. Equality therefore compares
 * kinds and stored strings, not the wording shown.
 */
#include "auth/core/MyValidationError.h"

#include "net/NetHooks.h"

#include <QStringList>

MyValidationError::MyValidationError(Kind which, QString name, QString typed)
    : which(which)
    , name(std::move(name))
    , typed(std::move(typed))
{
}

MyValidationError MyValidationError::EmptyField(const QString& fieldName)
{
    return { Kind::EmptyField, fieldName };
}

MyValidationError MyValidationError::InvalidLink(const QString& fieldName)
{
    return { Kind::InvalidLink, fieldName };
}

MyValidationError MyValidationError::invalidPrice(const QString& fieldName)
{
    return { Kind::invalidPrice, fieldName };
}

MyValidationError MyValidationError::customError(const QString& message)
{
    return { Kind::customError, message };
}

MyValidationError MyValidationError::invalidNumber(const QString& fieldName, const QString& value)
{
    return { Kind::invalidNumber, fieldName, value };
}

MyValidationError MyValidationError::InvalidPhoneNumber()
{
    return { Kind::InvalidPhoneNumber };
}

MyValidationError MyValidationError::InvalidEmail()
{
    return { Kind::InvalidEmail };
}

namespace {

QString L(const QString& key)
{
    return NetHooks::tr(key);
}

// Fills the "%@" markers of format in order; markers without a value stay.
QString fill(QString format, const QStringList& values)
{
    // Searching resumes after the inserted value, so a typed text that itself holds "%@" is not
    // taken for a marker: "%@ %@" filled with "%@" and "x" gives "%@ x".
    qsizetype from = 0;
    for (const QString& value : values) {
        const qsizetype at = format.indexOf(QStringLiteral("%@"), from);
        // Surplus values are dropped when a translated format holds fewer markers.
        if (at < 0)
            break;
        format.replace(at, 2, value);
        from = at + value.size();
    }
    return format;
}

} // namespace

QString MyValidationError::message() const
{
    switch (which) {
    case Kind::EmptyField:
        return fill(QStringLiteral("%@ %@"), { L(QStringLiteral("enter_field")), L(name) });
    case Kind::InvalidLink:
        return fill(L(QStringLiteral("%@_link_not_valid")), { L(name) });
    case Kind::invalidPrice:
        return fill(L(QStringLiteral("%@ new price must less than old price")), { L(name) });
    // The stored name is the key of the whole message here, such as "password_length_error".
    case Kind::customError:
        return L(name);
    // The typed text fills the first marker and the field name the second, so a translation must
    // keep that order.
    case Kind::invalidNumber:
        return fill(L(QStringLiteral("%@ is_not_valid_number_%@")), { typed, L(name) });
    case Kind::InvalidPhoneNumber:
        return fill(QStringLiteral("%@ %@"),
            { L(QStringLiteral("phone_placeholder")), L(QStringLiteral("field_not_valid")) });
    case Kind::InvalidEmail:
        return fill(QStringLiteral("%@ %@"),
            { L(QStringLiteral("email_title")), L(QStringLiteral("field_not_valid")) });
    }
    // Reached only if the kind holds a value outside the enumeration, since every case above
    // returns.
    return {};
}
