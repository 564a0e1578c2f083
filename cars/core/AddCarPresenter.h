#pragma once

#include "app/core/AnyPickerItem.h"
#include "app/core/ScreenRef.h"
#include "app/core/UploadImageType.h"
#include "cars/core/AddCarPresenterDelegate.h"
#include "cars/core/AddCarRequestParams.h"
#include "cars/core/CarMetaDataModel.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QVariantMap>
#include <optional>

// The logic of the add-car form: the picker lists, the choices, the photo uploads and
// the add request. Runs without a window.
class AddCarPresenter : public QObject {
    Q_OBJECT
public:
    // The screen is held weakly. Asks for the car metadata.
    explicit AddCarPresenter(QObject* screen, QObject* parent = nullptr);

    AddCarRequestParams requestParams;
    QList<AnyPickerItem> carProductionYears;
    QList<AnyPickerItem> lettersArray;
    QList<AnyPickerItem> numbersArray;
    QList<AnyPickerItem> carSeats;
    std::optional<AnyPickerItem> selectedCarProductionYear;
    std::optional<AnyPickerItem> selectedCarSeats;
    std::optional<AnyPickerItem> selectedCarModel;
    std::optional<AnyPickerItem> selectedCarBrand;
    std::optional<AnyPickerItem> selectedCarType;
    std::optional<AnyPickerItem> selectedCarColor;
    std::optional<CarMetaDataModel> carMetaData;
    QList<AnyPickerItem> carBrands;
    QList<AnyPickerItem> carModels;
    QList<AnyPickerItem> carTypes;
    QList<AnyPickerItem> carColors;

    void requestCarMetaData();
    void selectProductionYear(const std::optional<AnyPickerItem>& item);
    void selectSeats(const std::optional<AnyPickerItem>& item);
    void selectCarType(const std::optional<AnyPickerItem>& item);
    void selectCarColor(const std::optional<AnyPickerItem>& item);
    void selectCarModel(const std::optional<AnyPickerItem>& item);
    void selectCarBrand(const std::optional<AnyPickerItem>& item);

    // The photo's upload number: 1 licence, 2 insurance, 3 paper, 4 car; 0 for others.
    static int imageTypeNumber(UploadImageType type);
    // Sends one photo of a slot. Only the reply to the slot's latest upload counts: a
    // newer pick or a deletion makes an earlier one stale.
    void uploadCarPhoto(const QVariantMap& parameters, UploadImageType slot);
    // The slot's photo was removed: its id goes, and uploads under way for it are dropped.
    void clearCarPhoto(UploadImageType slot);
    // Marks a new photo of the slot; returns the number its upload carries.
    int beginCarPhoto(UploadImageType slot);
    void uploadCarPhoto(const QVariantMap& parameters, UploadImageType slot, int generation);

    void submitAddCar();

private:
    AddCarPresenterDelegate* view() const;
    void fillPickerLists();
    void loadModelsOfSelectedBrand();
    void show(AddCarPresenterDelegate::Field field, const std::optional<AnyPickerItem>& item);
    std::optional<qint64>* slotId(UploadImageType slot);

    ScreenRef<AddCarPresenterDelegate> delegate;
    QHash<int, int> photoGenerations; // slot -> its latest photo's number
};
