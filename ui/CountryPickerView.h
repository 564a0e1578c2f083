#pragma once

#include "ui/Country.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class ViewController;

// The phone forms' country picker: every region libphonenumber knows, each with its
// name in the app's language (from ICU), region code, calling code and flag. The
// view itself is never shown; a form keeps it for the selection and shows its list
// from a screen.
class CountryPickerView : public QWidget {
    Q_OBJECT
public:
    explicit CountryPickerView(const QRect& frame = {}, QWidget* parent = nullptr);

    // Held weakly: a CountryPickerViewDelegate and a CountryPickerViewDataSource.
    QPointer<QObject> delegate;
    QPointer<QObject> dataSource;

    // By calling code, main region of each code first (so "+1" is the US and "+44"
    // the UK), then the code's other regions by region code.
    QList<Country> countries() const { return all; }
    // The list as it is shown: by name in the app's language.
    QList<Country> sortedByName() const;
    Country selectedCountry() const { return selected; }
    // The first country of countries() with this calling code ("+966"); without one
    // the selection stays.
    void setCountryByPhoneCode(const QString& phoneCode);
    void setCountryByCode(const QString& regionCode);

    // Presents the searchable list over the screen; a pick selects the country,
    // tells the delegate and closes the list.
    void showCountriesList(ViewController* from);
    // What a pick in the list does.
    void didSelectCountry(const Country& country);

    // The countries of a language ("en", "ar"), built once per language.
    static QList<Country> countriesFor(const QString& language);

private:
    QList<Country> all;
    Country selected;
};
