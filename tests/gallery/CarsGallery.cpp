// The captain's cars.
#include "tests/gallery/Gallery.h"

#include "app/core/AppConstants.h"
#include "cars/AddCarViewController.h"
#include "cars/CarsViewController.h"
#include "cars/EditCarCategoryVC.h"
#include "cars/core/AddCarPresenter.h"
#include "devserver/DevApi.h"
#include "devserver/DevServer.h"
#include "ui/AppColors.h"

#include <QJsonArray>
#include <QLineEdit>

// The list is filled from the server's sample cars for user 2.
TAVRO_GALLERY({ "CarsViewController", [](GalleryContext& gallery) {
                   gallery.signIn(2, true);
                   return new CarsViewController(
                       QStringLiteral("car_management"), AppColors::main());
               } });

TAVRO_GALLERY(
    { "CarsViewController-empty", [](GalleryContext& gallery) {
         gallery.signIn(2, true);
         // Scripted before the screen exists, so its first request already gets the empty list,
         // and for every call, so a reload cannot bring the sample cars back. The server belongs
         // to the single test, so other shots are not affected.
         gallery.server().scriptAlways(QStringLiteral("getAllCars"), DevApi::model(QJsonArray {}));
         return new CarsViewController(QStringLiteral("car_management"), AppColors::main());
     } });

TAVRO_GALLERY({ "EditCarCategoryVC",
    [](GalleryContext& gallery) {
        gallery.signIn(2, true);
        // Car 22 of captain 2. If it is missing, the empty object is parsed instead, and a failed
        // parse ends in an empty model.
        const std::optional<CarsModel> van = CarsModel::fromJson(
            gallery.server().state().cars.car(2, 22).value_or(QJsonObject {}));
        return new EditCarCategoryVC(van.value_or(CarsModel {}), 1);
    },
    [](QWidget* made, GalleryContext&) {
        // Runs after the first requests have settled, so the selection acts on what the screen has
        // loaded.
        qobject_cast<EditCarCategoryVC*>(made)->selectItem(1);
    } });

namespace {

// The one place that builds the form, so its shots differ only in what is set up before or done
// after.
AddCarViewController* addCarForm()
{
    return new AddCarViewController(QStringLiteral("add_car_button_title"), AppColors::main());
}

} // namespace

TAVRO_GALLERY({ "AddCarViewController", [](GalleryContext& gallery) {
                   gallery.signIn(2, true);
                   return addCarForm();
               } });

// Fills the form through the presenter's select calls and by writing into the text fields, without
// opening a picker.
TAVRO_GALLERY({ "AddCarViewController-filled",
    [](GalleryContext& gallery) {
        gallery.signIn(2, true);
        return addCarForm();
    },
    [](QWidget* made, GalleryContext&) {
        auto* form = qobject_cast<AddCarViewController*>(made);
        AddCarPresenter& p = *form->presenter;
        // Taking the first entry of an empty list is not allowed in Qt, so a list that did not
        // load is skipped and its field stays blank.
        if (!p.carBrands.isEmpty())
            p.selectCarBrand(p.carBrands.first());
        // Looked at only after a brand has been picked, because the models on offer can depend on
        // the brand.
        if (!p.carModels.isEmpty())
            p.selectCarModel(p.carModels.first());
        if (!p.carTypes.isEmpty())
            p.selectCarType(p.carTypes.first());
        if (!p.carColors.isEmpty())
            p.selectCarColor(p.carColors.at(1));
        if (!p.carProductionYears.isEmpty())
            p.selectProductionYear(p.carProductionYears.first());
        p.selectSeats(p.carSeats.at(3));
        // One digit per field, giving 5 0 1 9 from first to fourth.
        form->firstNumberTextField->setText(QStringLiteral("5"));
        form->secondNumberTextField->setText(QStringLiteral("0"));
        form->thirdNumberTextField->setText(QStringLiteral("1"));
        form->fourthNumberTextField->setText(QStringLiteral("9"));
        // The letters are taken from the presenter's own list, entries 4 to 6 from left to right,
        // so the fields hold only letters the form knows.
        form->leftLetterTextField->setText(p.lettersArray.at(4).name());
        form->middleLetterTextField->setText(p.lettersArray.at(5).name());
        form->rightLetterTextField->setText(p.lettersArray.at(6).name());
        form->carSequenceNumTextField->setText(QStringLiteral("884512390"));
    } });

TAVRO_GALLERY({ "AddCarViewController-letters",
    [](GalleryContext& gallery) {
        gallery.signIn(2, true);
        return addCarForm();
    },
    [](QWidget* made, GalleryContext&) {
        auto* form = qobject_cast<AddCarViewController*>(made);
        // Calls the editing hook directly, as if the user had just entered the middle letter
        // field.
        form->textFieldShouldBeginEditing(form->middleLetterTextField);
    } });

TAVRO_GALLERY(
    { "AddCarViewController-terms", [](GalleryContext& gallery) {
         gallery.signIn(2, true);
         TermAndConditions terms;
         terms.transportAuthorityTerms = QStringLiteral(
             "Cars must be no older than five years and carry valid insurance and registration.");
         terms.transportAuthorityTermsLT = QStringLiteral(
             "يجب ألا يزيد عمر السيارة عن خمس سنوات وأن يكون تأمينها واستمارتها ساريين.");
         // Replaces the whole list with this one entry, before the form is built and can read it.
         // Both languages are filled because the shot is drawn in each. The constants are shared,
         // and the test resets them before and after every shot.
         AppConstants::shared().terms = QList<TermAndConditions> { terms };
         return addCarForm();
     } });
