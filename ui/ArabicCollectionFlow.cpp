/*
 * Asks for the layout direction at each call, so a changed direction needs no update here.
 */
#include "ui/ArabicCollectionFlow.h"

#include "ui/RightToLeft.h"

ArabicCollectionFlow::ArabicCollectionFlow(QWidget* parent)
    : CollectionViewFlowLayout(parent)
{
}

bool ArabicCollectionFlow::flipsHorizontallyInOppositeLayoutDirection() const
{
    return isRightToLeftLayout();
}
