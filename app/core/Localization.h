#pragma once

#include <QString>
#include <QStringList>

// The current language's text for a localization key (context "Localizable" of the
// compiled tables in :/i18n). The table is chosen on every call from the first entry
// of "AppleLanguages": the full entry, then its two-letter language, then the base
// table (English). A key without an entry comes back as it stands.
QString L(const QString& key);
// The same for a text that takes a count: the table's form for the count (a numerus
// entry: Arabic has six forms, English two), with "%n" replaced by the count in the
// screen's digit system (NumberText::integer). An entry without forms is used as it
// stands; a key without an entry comes back as it stands.
QString Lplural(const QString& key, qint64 count);

// The app's language, kept only as the first entry of the defaults' "AppleLanguages".
class L102Language {
public:
    static inline const QString defaultsKey = QStringLiteral("AppleLanguages");

    // The first entry cut to two characters: "ar" or "en".
    static QString currentAppleLanguage();
    // The first entry as stored ("ar-SA").
    static QString currentAppleLanguageFull();
    // Stores [code, current two-letter language] and writes the defaults at once.
    static void setAppleLanguage(const QString& code);
    static bool isArabic() { return currentAppleLanguage() == u"ar"; }
    // The "AppleLanguages" list; when the defaults hold none, the system's UI languages.
    static QStringList appleLanguages();
};
