#include "auth/core/MyValidation.h"

#include "auth/core/FieldValidation.h"
#include "net/NetHooks.h"

#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <phonenumbers/phonenumber.pb.h>
#include <phonenumbers/phonenumberutil.h>
#include <string>

namespace {

bool isHorizontalSpace(QChar c)
{
    // Space separators and the tab: what the phone's white-space set holds, without
    // the line breaks.
    return c == QLatin1Char('\t') || c.category() == QChar::Separator_Space;
}

} // namespace

QString MyValidation::trimWhitespace(const QString& text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isHorizontalSpace(text.at(start)))
        ++start;
    while (end > start && isHorizontalSpace(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

qsizetype MyValidation::visibleLength(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

bool MyValidation::isLongEnough(const QString& password)
{
    return visibleLength(trimWhitespace(password)) > 5;
}

MyValidation::PhoneResult MyValidation::validatePhoneNumber(
    const QString& regionCode, const std::optional<QString>& text, const QString& fieldName)
{
    if (const auto empty = validateRequiredField(text, fieldName))
        return { empty, {}, {} };
    using i18n::phonenumbers::PhoneNumber;
    using i18n::phonenumbers::PhoneNumberUtil;
    const PhoneNumberUtil* util = PhoneNumberUtil::GetInstance();
    PhoneNumber number;
    if (util->Parse(text->toStdString(), regionCode.toStdString(), &number)
        != PhoneNumberUtil::NO_PARSING_ERROR)
        return { MyValidationError::InvalidPhoneNumber(), {}, {} };
    std::string e164;
    util->Format(number, PhoneNumberUtil::E164, &e164);
    if (e164.empty() || !number.has_national_number())
        return { MyValidationError::InvalidPhoneNumber(), {}, {} };
    PhoneResult result { std::nullopt, QString::fromStdString(e164),
        QString::number(quint64(number.national_number())) };
    if (!util->IsValidNumber(number))
        result.error = MyValidationError::InvalidPhoneNumber();
    return result;
}

std::optional<MyValidationError> MyValidation::isValidEmailFormat(
    const std::optional<QString>& text)
{
    if (!text)
        return std::nullopt;
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QStringLiteral("^.+@([A-Za-z0-9-]+\\.)+[A-Za-z]{2}[A-Za-z]*$")));
    if (pattern.match(trimWhitespace(*text)).hasMatch())
        return std::nullopt;
    return MyValidationError::InvalidEmail();
}

std::optional<MyValidationError> MyValidation::validateEmail(
    const std::optional<QString>& text, const QString& fieldName)
{
    if (const auto empty = validateRequiredField(text, fieldName))
        return empty;
    return isValidEmailFormat(text);
}

std::optional<MyValidationError> MyValidation::validatePassword(
    const std::optional<QString>& text, const QString& fieldNameKey, bool lengthRule)
{
    const QString fieldName = NetHooks::tr(fieldNameKey);
    if (const auto empty = validateRequiredField(text, fieldName))
        return empty;
    if (lengthRule && !isLongEnough(*text))
        return MyValidationError::customError(QStringLiteral("password_length_error"));
    return std::nullopt;
}
