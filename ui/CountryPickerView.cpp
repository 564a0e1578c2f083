/*
 * Builds the list of countries for a language and keeps the current selection. Region and calling
 * codes come from PhoneNumbers and the names from ICU; the sorted result is cached per language
 * and copied into each picker when it is constructed. Forms set the selection by code, silently,
 * while a pick in the presented list arrives through didSelectCountry, which also tells the
 * delegate.
 */
#include "ui/CountryPickerView.h"

#include "platform/PhoneNumbers.h"
#include "platform/uikit/NavigationController.h"
#include "ui/CountryListVC.h"
#include "ui/CountryPickerViewDelegate.h"
#include "ui/Localization.h"

#include <QCollator>
#include <QHash>
#include <QLocale>
#include <algorithm>
#include <string>
#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace {

QString regionName(const std::string& region, const QString& language)
{
    // An empty language leaves just the region to be named. ICU and QString both hold UTF-16, so
    // the buffer is copied without conversion.
    const icu::Locale place("", region.c_str());
    const icu::Locale in(language.toLatin1().constData());
    icu::UnicodeString name;
    place.getDisplayCountry(in, name);
    return QString(reinterpret_cast<const QChar*>(name.getBuffer()), name.length());
}

QList<Country> build(const QString& language)
{
    PhoneNumbers* numbers = PhoneNumbers::shared();
    if (!numbers)
        return {};
    // Keeps the two sort keys beside the country, which itself has no numeric code or main flag.
    struct Entry {
        int callingCode;
        bool main;
        Country country;
    };
    std::vector<Entry> entries;
    for (const QString& region : numbers->supportedRegions()) {
        const int callingCode = numbers->callingCode(region);
        if (callingCode <= 0)
            continue;
        Country c;
        c.code = region;
        c.phoneCode = QLatin1Char('+') + QString::number(callingCode);
        c.name = regionName(region.toStdString(), language);
        if (c.name.isEmpty())
            c.name = c.code;
        entries.push_back({ callingCode, region == numbers->mainRegion(callingCode), c });
    }
    // Codes compare as numbers, so 7 comes before 20, which text order would reverse. Within a
    // code the main flag outranks the region code: for 1, US precedes CA. The setters and the
    // default selection depend on this order.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.callingCode != b.callingCode)
            return a.callingCode < b.callingCode;
        if (a.main != b.main)
            return a.main;
        return a.country.code < b.country.code;
    });
    QList<Country> list;
    for (const Entry& e : entries)
        list.append(e.country);
    return list;
}

} // namespace

QList<Country> CountryPickerView::countriesFor(const QString& language)
{
    // Lives as long as the process; an empty result is left out so that a later call tries again.
    static QHash<QString, QList<Country>> byLanguage;
    auto it = byLanguage.find(language);
    if (it != byLanguage.end())
        return *it;
    // Without the phone-number plugin the list is empty and not kept.
    QList<Country> list = build(language);
    if (!list.isEmpty())
        byLanguage.insert(language, list);
    return list;
}

CountryPickerView::CountryPickerView(const QRect& frame, QWidget* parent)
    : QWidget(parent)
    , all(countriesFor(L102Language::currentAppleLanguage()))
{
    setGeometry(frame);
    // Forms choose their default; until then the first of the list.
    if (!all.isEmpty())
        selected = all.constFirst();
}

QList<Country> CountryPickerView::sortedByName() const
{
    // Collation follows the language's own rules, not code points: in English "Åland Islands"
    // sorts among the A names, not after Z. The stable sort keeps equal names in their countries()
    // order.
    QCollator collator { QLocale(L102Language::currentAppleLanguage()) };
    QList<Country> list = all;
    std::stable_sort(list.begin(), list.end(), [&collator](const Country& a, const Country& b) {
        return collator.compare(a.name, b.name) < 0;
    });
    return list;
}

// Compares the whole string, so the plus is required: "966" finds nothing. The delegate is not
// told.
void CountryPickerView::setCountryByPhoneCode(const QString& phoneCode)
{
    for (const Country& c : all) {
        if (c.phoneCode == phoneCode) {
            selected = c;
            return;
        }
    }
}

void CountryPickerView::setCountryByCode(const QString& regionCode)
{
    for (const Country& c : all) {
        if (c.code.compare(regionCode, Qt::CaseInsensitive) == 0) {
            selected = c;
            return;
        }
    }
}

void CountryPickerView::showCountriesList(ViewController* from)
{
    if (!from)
        return;
    auto* list = new CountryListVC(this);
    auto* navigation = new NavigationController(list);
    navigation->setModalPresentationStyle(ViewController::ModalPresentationStyle::FullScreen);
    from->present(navigation, true);
}

void CountryPickerView::didSelectCountry(const Country& country)
{
    // Stored before the delegate is called, so selectedCountry() already gives the new country
    // there.
    selected = country;
    if (auto* d = dynamic_cast<CountryPickerViewDelegate*>(delegate.data()))
        d->countryPickerViewDidSelectCountry(this, country);
}
