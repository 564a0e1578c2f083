/*
 * Answers questions about phone numbers through libphonenumber's shared utility, converting
 * between Qt and UTF-8 standard strings on the way in and out.
 */
#include "plugins/phonenumbers/PhoneNumbersPlugin.h"

#include <limits>
#include <phonenumbers/phonenumber.pb.h>
#include <phonenumbers/phonenumbermatch.h>
#include <phonenumbers/phonenumbermatcher.h>
#include <phonenumbers/phonenumberutil.h>
#include <set>
#include <string>

using i18n::phonenumbers::PhoneNumber;
using i18n::phonenumbers::PhoneNumberMatch;
using i18n::phonenumbers::PhoneNumberMatcher;
using i18n::phonenumbers::PhoneNumberUtil;

QStringList PhoneNumbersPlugin::supportedRegions() const
{
    // The set is sorted, so the list comes out in alphabetical order.
    std::set<std::string> regions;
    PhoneNumberUtil::GetInstance()->GetSupportedRegions(&regions);
    QStringList list;
    list.reserve(qsizetype(regions.size()));
    for (const std::string& region : regions)
        list.append(QString::fromStdString(region));
    return list;
}

int PhoneNumbersPlugin::callingCode(const QString& region) const
{
    return PhoneNumberUtil::GetInstance()->GetCountryCodeForRegion(region.toStdString());
}

// Several regions can share a code; the library names the main one, so 1 gives US.
QString PhoneNumbersPlugin::mainRegion(int callingCode) const
{
    std::string region;
    PhoneNumberUtil::GetInstance()->GetRegionCodeForCountryCode(callingCode, &region);
    return QString::fromStdString(region);
}

// Empty when text cannot be read as a number; one that reads but is not valid still comes back,
// with valid false. The region supplies the calling code when text has none: 020 7946 0018 in GB
// gives +442079460018 and the national number 2079460018.
std::optional<PhoneNumbers::Parsed> PhoneNumbersPlugin::parse(
    const QString& text, const QString& region) const
{
    const PhoneNumberUtil* util = PhoneNumberUtil::GetInstance();
    const std::string regionCode = region.toStdString();
    PhoneNumber number;
    if (util->Parse(text.toStdString(), regionCode, &number) != PhoneNumberUtil::NO_PARSING_ERROR)
        return std::nullopt;
    std::string e164;
    util->Format(number, PhoneNumberUtil::E164, &e164);
    Parsed parsed;
    parsed.e164 = QString::fromStdString(e164);
    if (number.has_national_number())
        parsed.nationalNumber = quint64(number.national_number());
    parsed.valid = util->IsValidNumber(number);
    // Stricter than valid: a British number parsed with region US can be valid, but not for that
    // region.
    parsed.validForRegion = util->IsValidNumberForRegion(number, regionCode);
    return parsed;
}

QStringList PhoneNumbersPlugin::findNumbers(const QString& text, const QString& region) const
{
    QStringList found;
    if (text.isEmpty())
        return found;
    const std::string utf8 = text.toStdString();
    // Possible numbers, as a phone's data detector finds them; no limit on attempts
    // beyond the text's own length.
    PhoneNumberMatcher matcher(*PhoneNumberUtil::GetInstance(), utf8, region.toStdString(),
        PhoneNumberMatcher::POSSIBLE, std::numeric_limits<int>::max());
    PhoneNumberMatch match;
    while (matcher.HasNext()) {
        if (!matcher.Next(&match))
            break;
        // As written in the text, with its spaces and marks, not in E.164.
        found.append(QString::fromStdString(match.raw_string()));
    }
    return found;
}
