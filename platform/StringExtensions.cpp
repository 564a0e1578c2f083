#include "platform/StringExtensions.h"

#include <phonenumbers/phonenumbermatch.h>
#include <phonenumbers/phonenumbermatcher.h>
#include <phonenumbers/phonenumberutil.h>

QString StringExtensions::englishDigits(const QString& text)
{
    QString out = text;
    for (QChar& c : out) {
        const char16_t u = c.unicode();
        if (u >= 0x0660 && u <= 0x0669)
            c = QChar(u'0' + (u - 0x0660));
    }
    return out;
}

QStringList StringExtensions::phoneNumbers(const QString& text)
{
    using i18n::phonenumbers::PhoneNumberMatch;
    using i18n::phonenumbers::PhoneNumberMatcher;
    using i18n::phonenumbers::PhoneNumberUtil;

    QStringList found;
    if (text.isEmpty())
        return found;
    const std::string utf8 = text.toStdString();
    // Possible numbers, as a phone's data detector finds them; no limit on attempts
    // beyond the text's own length.
    PhoneNumberMatcher matcher(*PhoneNumberUtil::GetInstance(), utf8, "SA",
        PhoneNumberMatcher::POSSIBLE, std::numeric_limits<int>::max());
    PhoneNumberMatch match;
    while (matcher.HasNext()) {
        if (!matcher.Next(&match))
            break;
        found.append(QString::fromStdString(match.raw_string()));
    }
    return found;
}
