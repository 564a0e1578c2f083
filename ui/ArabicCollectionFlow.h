#pragma once

#include "ui/CollectionViewFlowLayout.h"

// The flow of the advertisement slider and the tutorial pages: mirrored in a
// right-to-left layout (as every flow layout of the app is).
class ArabicCollectionFlow : public CollectionViewFlowLayout {
public:
    explicit ArabicCollectionFlow(QWidget* parent = nullptr);
    bool flipsHorizontallyInOppositeLayoutDirection() const override;
};
