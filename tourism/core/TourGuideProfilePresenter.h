#pragma once

#include "tourism/core/TourismExpertProfile.h"

#include <QObject>
#include <optional>

// The current user's guide profile for the profile header; it sends no request.
class TourGuideProfilePresenter : public QObject {
    Q_OBJECT
public:
    explicit TourGuideProfilePresenter(QObject* parent = nullptr);

    std::optional<TourismExpertProfile> tourGuide;
};
