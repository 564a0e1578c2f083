/*
 * Switches between Arabic and English: the wanted code is checked against the current layout
 * direction, then stored and applied, and the rebuild function held in one static slot runs last.
 */
#include "app/LanguageManager.h"

#include "app/MyUtils.h"
#include "ui/Localization.h"

#include <QGuiApplication>

namespace {
std::function<void()>& rebuilder()
{
    static std::function<void()> rebuild;
    return rebuild;
}
} // namespace

bool LanguageManager::changeLanguage(const QString& code)
{
    if (code != u"ar" && code != u"en")
        return false;
    const bool rtl = QGuiApplication::layoutDirection() == Qt::RightToLeft;
    // Right-to-left stands for Arabic. With that layout in force, "ar" gives true == true and
    // stops here, while "en" gives false == true and goes on.
    if ((code == u"ar") == rtl)
        return false;
    L102Language::setAppleLanguage(code);
    L102Localizer::applyLayoutDirection();
    // The toolbar's done title follows the new language.
    MyUtils::configureKeyboardManager();
    // Without a rebuilder the language still changes and the result is true, but no screen is
    // rebuilt.
    if (rebuilder())
        rebuilder()();
    return true;
}

void LanguageManager::setHomeRootRebuilder(std::function<void()> rebuild)
{
    rebuilder() = std::move(rebuild);
}
