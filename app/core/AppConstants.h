#pragma once

#include "app/core/CityModel.h"
#include "app/core/MetaDataModel.h"
#include "app/core/SystemSettings.h"
#include "app/core/AboutApplications.h"
#include "app/core/TermAndConditions.h"
#include "app/core/TutorialPageModel.h"

#include <QList>
#include <QStringList>
#include <optional>

// The app-wide store of the server metadata and of a few lists that screens fetch on
// demand, so a second visit needs no request. Main thread only.
class AppConstants {
public:
    static AppConstants& shared();

    std::optional<MetaDataModel> appMetaData;
    // Filled by the terms screen after each fetch; the car form shows the first
    // element's transport-authority terms.
    std::optional<QList<TermAndConditions>> terms;
    // Filled by the tutorials screen; when present it is shown without a request.
    std::optional<QList<TutorialPageModel>> tutorials;
    // Filled by the terms screen after each fetch of the about texts.
    std::optional<QList<AboutApplications>> aboutApp;
    std::optional<QStringList> cityNames;
    std::optional<QList<CityModel>> cities;
    std::optional<QList<SystemSettings>> ariportZones;

    // The first city of `cities` (not of the metadata) with this id.
    std::optional<CityModel> city(qint64 id) const;
    // Least lead time of a prebooked trip in minutes; 10 when the metadata says nothing.
    qint64 prebookingMinutesDelay() const;

    // Puts the store back to its state at creation (for a fresh run in tests).
    void reset();

private:
    AppConstants() = default;
};
