// The profile, settings and support screens.
#include "tests/gallery/Gallery.h"

#include "auth/core/AppUser.h"
#include "auth/core/UserModel.h"
#include "devserver/DevServer.h"
#include "platform/Clock.h"
#include "platform/uikit/NavigationController.h"
#include "profile/ContactusVC.h"
#include "profile/EditProfileVC.h"
#include "profile/FaqsVC.h"
#include "profile/LanguagePopupVC.h"
#include "profile/MoreVC.h"
#include "profile/NotificationsVC.h"
#include "profile/PersonalProfileVC.h"
#include "profile/ProfileTabVC.h"
#include "profile/QuestionHeaderView.h"
#include "profile/TermsViewController.h"
#include "profile/TutorialsVC.h"
#include "profile/UserPreferencesVC.h"
#include "tests/support/ManualClock.h"
#include "ui/AppColors.h"

namespace {
// A signed-in sample user with the record the server keeps for it.
void signInWithRecord(GalleryContext& gallery, int userId, bool captain)
{
    gallery.signIn(userId, captain);
    AppUser::shared().setUserData(
        UserModel::fromJson(gallery.server().state().accounts.userJson(userId)));
}
} // namespace

TAVRO_GALLERY({ "MoreVC", [](GalleryContext& gallery) {
                   gallery.signIn(1, false);
                   return new MoreVC(QStringLiteral("more_tab"), AppColors::main());
               } });
TAVRO_GALLERY({ "LanguagePopupVC",
    [](GalleryContext& gallery) {
        gallery.signIn(1, false);
        return new MoreVC(QStringLiteral("more_tab"), AppColors::main());
    },
    [](QWidget* made, GalleryContext&) {
        static_cast<ViewController*>(made)->present(new LanguagePopupVC, false);
    } });
TAVRO_GALLERY({ "TermsViewController_terms",
    [](GalleryContext&) { return new TermsViewController(TermsType::terms, AppColors::main()); } });
TAVRO_GALLERY({ "TermsViewController_about",
    [](GalleryContext&) { return new TermsViewController(TermsType::about, AppColors::main()); } });
TAVRO_GALLERY({ "FaqsVC",
    [](GalleryContext&) { return new FaqsVC(QStringLiteral("faq"), AppColors::main()); },
    [](QWidget* made, GalleryContext&) {
        auto* faqs = static_cast<FaqsVC*>(made);
        faqs->toggleSection(faqs->headerView(0));
    } });
TAVRO_GALLERY({ "ProfileTabVC_captain", [](GalleryContext& gallery) {
                   signInWithRecord(gallery, 2, true);
                   return new ProfileTabVC(AppColors::main());
               } });
TAVRO_GALLERY({ "ProfileTabVC_passenger", [](GalleryContext& gallery) {
                   signInWithRecord(gallery, 1, false);
                   return new ProfileTabVC(AppColors::main());
               } });
TAVRO_GALLERY({ "ProfileTabVC_guide", [](GalleryContext& gallery) {
                   signInWithRecord(gallery, 70, false);
                   return new ProfileTabVC(AppColors::main());
               } });
TAVRO_GALLERY({ "PersonalProfileVC", [](GalleryContext& gallery) {
                   gallery.signIn(1, false);
                   return new PersonalProfileVC(QStringLiteral("my_profile"), AppColors::main());
               } });
TAVRO_GALLERY({ "UserPreferencesVC", [](GalleryContext& gallery) {
                   signInWithRecord(gallery, 1, false);
                   AppUser::shared().updateUserData([](UserModel& user) {
                       user.haveWifi = true;
                       user.likeMusic = true;
                   });
                   return new UserPreferencesVC(QStringLiteral("favorites"), AppColors::main());
               } });
TAVRO_GALLERY({ "ContactusVC", [](GalleryContext& gallery) {
                   signInWithRecord(gallery, 1, false);
                   return new ContactusVC(QStringLiteral("contact_us"), AppColors::main());
               } });
TAVRO_GALLERY({ "EditProfileVC", [](GalleryContext& gallery) {
                   signInWithRecord(gallery, 1, false);
                   return new EditProfileVC(QStringLiteral("edit_profile"), AppColors::main());
               } });
TAVRO_GALLERY({ "EditProfileVC_cityPicker",
    [](GalleryContext& gallery) {
        signInWithRecord(gallery, 1, false);
        return new EditProfileVC(QStringLiteral("edit_profile"), AppColors::main());
    },
    [](QWidget* made, GalleryContext&) { static_cast<EditProfileVC*>(made)->showCityPicker(); } });
TAVRO_GALLERY({ "NotificationsVC", [](GalleryContext& gallery) {
                   signInWithRecord(gallery, 1, false);
                   return new NotificationsVC(AppColors::background());
               } });
TAVRO_GALLERY({ "NotificationsVC_empty", [](GalleryContext& gallery) {
                   signInWithRecord(gallery, 2, false); // the sample captain has none
                   return new NotificationsVC(AppColors::background());
               } });

namespace {
// The tutorials are the window's root, with no navigation bar.
NavigationController* tutorialsRoot()
{
    auto* root = new NavigationController(new TutorialsVC);
    root->setNavigationBarHidden(true, false);
    return root;
}
} // namespace

TAVRO_GALLERY({ "TutorialsVC_first", [](GalleryContext&) { return tutorialsRoot(); } });
TAVRO_GALLERY({ "TutorialsVC_last", [](GalleryContext&) { return tutorialsRoot(); },
    [](QWidget* made, GalleryContext&) {
        auto* tutorials = qobject_cast<TutorialsVC*>(
            static_cast<NavigationController*>(made)->topViewController());
        tutorials->handleNext();
        tutorials->handleNext();
        // The page dot slides on the app's clock, which stands still in the gallery.
        if (auto* clock = dynamic_cast<ManualClock*>(&Clock::shared()))
            clock->advance(1000);
    } });
