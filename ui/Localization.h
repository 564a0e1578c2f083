#pragma once

#include <QString>
#include <QStringList>
#include <Qt>

class QLabel;
class QLineEdit;
class QTextDocument;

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

// Makes the app follow the chosen language: the application's layout direction, and
// labels and line edits re-aligned to the reading side after each layout.
class L102Localizer {
public:
    // Once at launch, before any screen is made; later calls do nothing more.
    static void installLanguageSwitch();
    // Sets the application's layout direction from the current language.
    static void applyLayoutDirection();

    // The re-alignment rules, by the view's tag: a label with tag 1 or more keeps its
    // alignment, as does a centred one; a line edit with tag 100 is always left, any
    // other tag of 1 or more is kept, tag 0 or less goes to the reading side unless
    // centred.
    static void alignLabel(QLabel* label);
    static void alignLineEdit(QLineEdit* field);
    // A text box's paragraphs run in the box's direction, so that an empty box puts its
    // caret on the reading side rather than where the keyboard's language would.
    static void alignTextBox(QTextDocument* document, Qt::LayoutDirection direction);
};
