#pragma once

#include "profile/core/UserPreference.h"
#include "trips/HorizontalInfoCell.h"
#include "trips/TripSectionCard.h"

#include <QHBoxLayout>
#include <QList>
#include <QScrollArea>
#include <optional>

// The captain's trip preferences as one row of icons: brand green when offered,
// plain otherwise.
class TripInstructionView : public TripSectionCard {
    Q_OBJECT
public:
    explicit TripInstructionView(QWidget* parent = nullptr);

    QScrollArea* collectionView = nullptr;
    QList<UserPreference> preferences;

    // Stores the list and rebuilds the row on the main loop.
    void setPreferences(const QList<UserPreference>& list);
    // The icon cells in list order (after the rebuild).
    QList<HorizontalInfoCell*> cells() const;
    // Square icons one eighth of the width first seen.
    int widthPerItem();
    static constexpr int cellPadding = 10;
    static QColor activeColour() { return QColor(0x2D, 0xAE, 0x72); }

private:
    void reload();

    QWidget* row = nullptr;
    QHBoxLayout* rowLayout = nullptr;
    std::optional<int> itemWidth;
};
