#pragma once

#include "tourism/core/TourismExpertProfile.h"

#include <QObject>
#include <QPointer>
#include <functional>

// The areas or the languages of the current user's guide profile.
class TourGuideItemsPresenter : public QObject {
    Q_OBJECT
public:
    // page is held weakly; reloaded runs with the shown count while it lives.
    TourGuideItemsPresenter(QObject* page, bool isLanguages, std::function<void(int)> reloaded,
        QObject* parent = nullptr);

    const bool isLanguages;
    TourismExpertProfile::Areas areas;
    TourismExpertProfile::Languages languages;

    // Reads the lists from the stored user first when fromUser is set.
    void reload(bool fromUser);

private:
    void readUser();

    QPointer<QObject> page;
    std::function<void(int)> reloaded;
};
