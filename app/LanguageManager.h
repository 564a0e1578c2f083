#pragma once

#include <QString>
#include <functional>

// The run-time language switch: stores the chosen language first, turns the
// application's layout direction, and has the home root rebuilt so new screens come
// up in the new language and direction.
class LanguageManager {
public:
    // "ar" or "en"; false (nothing done) when that language is already in force or
    // the code is neither.
    static bool changeLanguage(const QString& code);
    // Rebuilds the home root (the navigation hub installs it).
    static void setHomeRootRebuilder(std::function<void()> rebuild);
};
