/*
 * Fills the pick lists of the add-car form, turns each choice into a request field and sends the
 * photos and the finished request. The constructor builds the fixed lists and asks for the car
 * metadata, whose reply fills colours, types and brands; models follow once a brand is chosen.
 * Each select method stores the choice, updates requestParams and shows the text. Photo replies
 * write their ids into the same requestParams, which submitAddCar validates before anything is
 * sent.
 */
#include "cars/core/AddCarPresenter.h"

#include "app/core/AppConstants.h"
#include "app/core/Localization.h"
#include "cars/core/CarFormPickerItem.h"
#include "cars/core/CarImageModel.h"
#include "cars/core/CarsModel.h"
#include "cars/core/ProductionCarDatePickerItem.h"
#include "net/DriverCarRoutes.h"
#include "net/MetaDataRoutes.h"
#include "net/ReplyHandling.h"

namespace {

AnyPickerItem item(std::optional<qint64> id, const QString& name)
{
    return AnyPickerItem(CarFormPickerItem(id, name));
}

// Turns metadata records into picker items in the same order; an absent list gives an empty one.
template <typename Record> QList<AnyPickerItem> itemsOf(const std::optional<QList<Record>>& records)
{
    QList<AnyPickerItem> items;
    for (const Record& record : records.value_or(QList<Record>()))
        items.append(item(record.id, record.displayName()));
    return items;
}

// Empty when nothing is chosen, so that clearing a choice also clears the request field it feeds.
std::optional<qint64> idOf(const std::optional<AnyPickerItem>& choice)
{
    return choice ? choice->id() : std::nullopt;
}

} // namespace

AddCarPresenter::AddCarPresenter(QObject* screen, QObject* parent)
    : QObject(parent)
    , delegate(screen)
{
    // Read once, at construction: if the app metadata has not arrived by then, the list of years
    // stays empty for this presenter.
    const auto& meta = AppConstants::shared().appMetaData;
    if (meta && meta->productionCarDates) {
        for (const ProductionCarDateModel& year : *meta->productionCarDates)
            carProductionYears.append(AnyPickerItem(ProductionCarDatePickerItem(year)));
    }
    const char16_t letters[] = { u'\u0627', u'\u0628', u'\u062D', u'\u062F', u'\u0631', u'\u0633',
        u'\u0635', u'\u0637', u'\u0639', u'\u0642', u'\u0643', u'\u0644', u'\u0645', u'\u0646',
        u'\u0647', u'\u0648', u'\u0649' };
    // Ids count from 1, so the first letter has id 1 and the last 17. The bound is the length of
    // the array above and has to change with it.
    for (int i = 0; i < 17; ++i)
        lettersArray.append(item(i + 1, QString(QChar(letters[i]))));
    for (int n = 0; n <= 9; ++n)
        numbersArray.append(item(n, QString::number(n)));
    // Starts at 1 because validatedParameters refuses a smaller seat count. The id is the count
    // itself, which selectSeats relies on.
    for (int n = 1; n <= 12; ++n)
        carSeats.append(item(n, QString::number(n)));
    requestCarMetaData();
}

AddCarPresenterDelegate* AddCarPresenter::view() const
{
    return delegate.get();
}

void AddCarPresenter::requestCarMetaData()
{
    delegate.feedback().showLoader();
    requestModel<CarMetaDataModel>(
        MetaDataRoutes::getCarMetaData(), this,
        [this](const AnyModel& reply) {
            delegate.feedback().dismissLoader();
            if (const std::optional<CarMetaDataModel> meta = reply.as<CarMetaDataModel>()) {
                // Stored before the lists are filled, since fillPickerLists dereferences
                // carMetaData.
                carMetaData = meta;
                fillPickerLists();
            }
        },
        [this](const CustomAPIError& error) {
            delegate.feedback().dismissLoader();
            delegate.feedback().showErrorWithMessage(error.message());
        });
}

// Needs carMetaData to be set. Models are not filled here because they depend on the brand.
void AddCarPresenter::fillPickerLists()
{
    carColors = itemsOf(carMetaData->carColors);
    carTypes = itemsOf(carMetaData->carTypes);
    carBrands = itemsOf(carMetaData->carBrands);
}

void AddCarPresenter::show(
    AddCarPresenterDelegate::Field field, const std::optional<AnyPickerItem>& choice)
{
    if (AddCarPresenterDelegate* screen = view())
        screen->showFieldText(field, choice ? choice->name() : QString());
}

void AddCarPresenter::selectProductionYear(const std::optional<AnyPickerItem>& choice)
{
    selectedCarProductionYear = choice;
    // The year is sent as its text, unlike the other choices, which are sent by id.
    requestParams.productionYear = choice ? std::optional<QString>(choice->name()) : std::nullopt;
    show(AddCarPresenterDelegate::Field::productionYear, choice);
}

void AddCarPresenter::selectSeats(const std::optional<AnyPickerItem>& choice)
{
    selectedCarSeats = choice;
    // A cleared choice becomes 0 and not an empty value; validation treats both as no seats
    // chosen.
    requestParams.seatCount = idOf(choice).value_or(0);
    show(AddCarPresenterDelegate::Field::seats, choice);
}

void AddCarPresenter::selectCarType(const std::optional<AnyPickerItem>& choice)
{
    selectedCarType = choice;
    requestParams.carTypeId = idOf(choice);
    show(AddCarPresenterDelegate::Field::type, choice);
}

void AddCarPresenter::selectCarColor(const std::optional<AnyPickerItem>& choice)
{
    selectedCarColor = choice;
    requestParams.carColorId = idOf(choice);
    show(AddCarPresenterDelegate::Field::color, choice);
}

void AddCarPresenter::selectCarModel(const std::optional<AnyPickerItem>& choice)
{
    selectedCarModel = choice;
    requestParams.carModelId = idOf(choice);
    show(AddCarPresenterDelegate::Field::model, choice);
}

// A model belongs to one brand, so a change of brand drops the chosen model: going from brand 3 to
// 5 clears it, picking 3 again keeps it. The ids must be compared before selectedCarBrand is
// overwritten, and the models loaded after, because the loader reads the new value.
void AddCarPresenter::selectCarBrand(const std::optional<AnyPickerItem>& choice)
{
    if (idOf(selectedCarBrand) != idOf(choice)) {
        selectedCarModel.reset();
        requestParams.carModelId.reset();
        show(AddCarPresenterDelegate::Field::model, std::nullopt);
    }
    selectedCarBrand = choice;
    loadModelsOfSelectedBrand();
    show(AddCarPresenterDelegate::Field::brand, choice);
}

void AddCarPresenter::loadModelsOfSelectedBrand()
{
    if (!selectedCarBrand || !carMetaData || !carMetaData->carBrands)
        return;
    for (const CarBrands& brand : *carMetaData->carBrands) {
        if (brand.id != selectedCarBrand->id())
            continue;
        // A brand without a model list leaves the models shown so far.
        if (brand.carModels)
            carModels = itemsOf(brand.carModels);
        return;
    }
}

int AddCarPresenter::imageTypeNumber(UploadImageType type)
{
    switch (type) {
    case UploadImageType::driving_license:
    case UploadImageType::car_insurance:
    case UploadImageType::car_paper:
    case UploadImageType::car_photo:
        // The result of 1 to 4 promised in the header holds only while these enum values run from
        // 3 to 6 in this order.
        return int(type) - 2;
    default:
        return 0;
    }
}

// Points at the field of requestParams that holds the slot's photo id, or is null for an image
// type that is not part of this form, which callers have to test.
std::optional<qint64>* AddCarPresenter::slotId(UploadImageType slot)
{
    switch (slot) {
    case UploadImageType::driving_license:
        return &requestParams.carLicenselId;
    case UploadImageType::car_insurance:
        return &requestParams.carInsuranceId;
    case UploadImageType::car_paper:
        return &requestParams.carPaperlId;
    case UploadImageType::car_photo:
        return &requestParams.carPhotolId;
    default:
        return nullptr;
    }
}

int AddCarPresenter::beginCarPhoto(UploadImageType slot)
{
    // A slot not seen before starts at 0, so its first photo gets 1. If a second photo takes 2
    // while the first is still uploading, the reply carrying 1 no longer matches and is ignored.
    return ++photoGenerations[int(slot)];
}

void AddCarPresenter::clearCarPhoto(UploadImageType slot)
{
    // Raising the number without handing it out makes uploads under way stale, so a late reply
    // cannot put the removed id back.
    ++photoGenerations[int(slot)];
    if (std::optional<qint64>* id = slotId(slot))
        id->reset();
}

void AddCarPresenter::uploadCarPhoto(const QVariantMap& parameters, UploadImageType slot)
{
    uploadCarPhoto(parameters, slot, beginCarPhoto(slot));
}

void AddCarPresenter::uploadCarPhoto(
    const QVariantMap& parameters, UploadImageType slot, int generation)
{
    delegate.feedback().showLoader();
    requestModel<CarImageModel>(
        DriverCarRoutes::AddCarPhoto(parameters), this,
        [this, slot, generation](const AnyModel& reply) {
            // Comes before the check for a stale reply, because each upload showed the loader and
            // has to dismiss it even when its result is dropped.
            delegate.feedback().dismissLoader();
            const std::optional<CarImageModel> image = reply.as<CarImageModel>();
            // A reply for a photo since replaced or deleted says nothing about this slot.
            if (!image || photoGenerations.value(int(slot)) != generation)
                return;
            if (std::optional<qint64>* id = slotId(slot))
                *id = image->id;
        },
        [this](const CustomAPIError& error) {
            delegate.feedback().dismissLoader();
            delegate.feedback().showErrorWithMessage(error.message());
        });
}

// Sends nothing while a field is missing; the user sees the message for the first gap found.
void AddCarPresenter::submitAddCar()
{
    const AddCarRequestParams::Validated checked = requestParams.validatedParameters();
    if (checked.error) {
        delegate.feedback().showErrorWithMessage(
            L(AddCarRequestParams::errorDescription(*checked.error)));
        return;
    }
    delegate.feedback().showLoader();
    requestModel<CarsModel>(
        DriverCarRoutes::AddCar(checked.body.toVariantMap()), this,
        [this](const AnyModel& reply) {
            // The screen is held weakly and may be gone when the reply arrives, in which case
            // nothing is called on it. A car counts as stored only if the reply can be read as a
            // CarsModel.
            AddCarPresenterDelegate* screen = view();
            if (screen)
                delegate.feedback().dismissLoader();
            if (reply.as<CarsModel>() && screen)
                screen->carStored();
        },
        [this](const CustomAPIError& error) {
            delegate.feedback().dismissLoader();
            delegate.feedback().showErrorWithMessage(error.message());
        });
}
