#pragma once

#include <QString>

// Number texts in the app's language. Every number, price, date, time, timer and
// duration a screen shows is written in one digit system: Arabic-Indic in the Arabic
// interface (a right-to-left layout), as the Kingdom writes Arabic, and Western
// otherwise. Plates and phone numbers are not numbers in this sense: they keep their
// own form and never pass through here.
class NumberText {
public:
    // Whether the screen writes numbers in Arabic-Indic digits.
    static bool usesArabicIndicDigits();
    // A text written with ASCII digits (a formatted number, a date, a time, a timer) in
    // the screen's digit system. In Arabic-Indic: each ASCII digit becomes the
    // Arabic-Indic digit of the same value, a point between two digits the Arabic decimal
    // separator, a comma between two digits the Arabic thousands separator, and the day
    // periods "AM" and "PM" become "ص" and "م". Otherwise the text stays as it is.
    static QString localized(const QString& text);
    // Whether the words of a counted thing carry this count themselves, with no numeral
    // before them: Arabic writes one and two so ("رحلة واحدة", "رحلتان"). A count shown in
    // a label of its own beside its words is left out then.
    static bool countIsInItsWords(qint64 count);
    // The whole number in the screen's digit system.
    static QString integer(qint64 value);
    // The number with exactly that many fraction digits (rounded), in the screen's digit
    // system; empty when it is not a finite number.
    static QString decimal(double value, int fractionDigits);
    // The number with grouping and at most one fraction digit, in "ar_SA" in a
    // right-to-left layout, else "en_US" (12.345 gives "12.3"); empty when it is not a
    // finite number.
    static QString localizedDecimalString(double value);
    // The localized "Minutes" for 3 to 10, "Minute" for every other number.
    static QString minutesWord(int minutes);
    // The whole minutes of a duration in seconds with the word their count takes, in the
    // screen's digit system ("5 minutes", "1 minute"; Arabic "٥ دقائق", "دقيقتان"); empty
    // when the duration is not a finite number within the integer range.
    static QString minutesText(double seconds);
};
