#pragma once

#include "app/core/ScreenRef.h"
#include "tourism/core/TourismExpertProfile.h"

#include <QObject>

class TourGuideItemsPresenterDelegate;

// The areas or the languages of the current user's guide profile.
class TourGuideItemsPresenter : public QObject {
    Q_OBJECT
public:
    // page is held weakly.
    TourGuideItemsPresenter(QObject* page, bool isLanguages, QObject* parent = nullptr);

    const bool isLanguages;
    TourismExpertProfile::Areas areas;
    TourismExpertProfile::Languages languages;

    // Reads the lists from the stored user first when fromUser is set.
    void reload(bool fromUser);

private:
    void readUser();

    ScreenRef<TourGuideItemsPresenterDelegate> page;
};
