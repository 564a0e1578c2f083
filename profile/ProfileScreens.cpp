/*
 * Fills a table of factory functions, so that other code can open the profile screens without
 * including their headers. Each entry builds a new screen when it is called, so nothing is
 * constructed during installation. The entries must be filled before the first of them is used.
 */
#include "profile/ProfileScreens.h"

#include "app/Screens.h"
#include "profile/ContactusVC.h"
#include "profile/EditProfileVC.h"
#include "profile/FaqsVC.h"
#include "profile/MoreVC.h"
#include "profile/NotificationsVC.h"
#include "profile/PersonalProfileVC.h"
#include "profile/ProfileTabVC.h"
#include "profile/TermsViewController.h"
#include "profile/TutorialsVC.h"
#include "profile/UserPreferencesVC.h"

void ProfileScreens::install()
{
    // The makers return a new object without giving it a parent, so whoever calls one has to take
    // ownership of the result.
    Screens::profile.profileTab = [](const QColor& colour) { return new ProfileTabVC(colour); };
    Screens::profile.more
        = [](const QString& title, const QColor& colour) { return new MoreVC(title, colour); };
    Screens::profile.notifications
        = [](const QColor& colour) { return new NotificationsVC(colour); };
    Screens::profile.personalProfile = [](const QString& title, const QColor& colour) {
        return new PersonalProfileVC(title, colour);
    };
    Screens::profile.editProfile = [](const QString& title, const QColor& colour) {
        return new EditProfileVC(title, colour);
    };
    Screens::profile.userPreferences = [](const QString& title, const QColor& colour) {
        return new UserPreferencesVC(title, colour);
    };
    Screens::profile.contactus
        = [](const QString& title, const QColor& colour) { return new ContactusVC(title, colour); };
    Screens::profile.faqs
        = [](const QString& title, const QColor& colour) { return new FaqsVC(title, colour); };
    // This maker takes a type where others take a title, because the screen derives its title from
    // the type.
    Screens::profile.terms = [](TermsType type, const QColor& colour) {
        return new TermsViewController(type, colour);
    };
    Screens::profile.tutorials = [] { return new TutorialsVC; };
}
