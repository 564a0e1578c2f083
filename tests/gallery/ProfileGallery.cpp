// The profile, settings and support screens.
#include "tests/gallery/Gallery.h"

#include "profile/FaqsVC.h"
#include "profile/LanguagePopupVC.h"
#include "profile/MoreVC.h"
#include "profile/QuestionHeaderView.h"
#include "profile/TermsViewController.h"
#include "ui/AppColors.h"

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
