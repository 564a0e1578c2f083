/*
 * Turns a list of preferences into a row of square icon cells. setPreferences stores the list and
 * queues reload, which drops the old cells and builds new ones, so cells() shows the former row
 * until the event loop has run. The icon size is settled at the first rebuild or the first
 * widthPerItem call and then kept.
 */
#include "trips/TripInstructionView.h"

#include "platform/uikit/ImageAssets.h"

#include <QTimer>

TripInstructionView::TripInstructionView(QWidget* parent)
    : TripSectionCard(QStringLiteral("trip_instructions_title"), parent)
{
    setContentBackground(Qt::transparent);
    collectionView = new QScrollArea(contentView);
    collectionView->setFrameShape(QFrame::NoFrame);
    collectionView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    collectionView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    collectionView->setWidgetResizable(true);
    collectionView->setStyleSheet(QStringLiteral("background: transparent;"));
    row = new QWidget;
    rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(cellPadding, 0, cellPadding, 0);
    rowLayout->setSpacing(4);
    rowLayout->addStretch(1);
    collectionView->setWidget(row);
    body->addWidget(collectionView);
}

int TripInstructionView::widthPerItem()
{
    // A width of 400 gives 50; with no width yet, 390 / 8 gives 48. Under 192 the floor of 24
    // applies.
    if (!itemWidth)
        itemWidth = std::max(24, (width() > 0 ? width() : 390) / 8);
    return *itemWidth;
}

void TripInstructionView::setPreferences(const QList<UserPreference>& list)
{
    preferences = list;
    // With this as context, the call is dropped if the view is destroyed first.
    QTimer::singleShot(0, this, [this] { reload(); });
}

QList<HorizontalInfoCell*> TripInstructionView::cells() const
{
    return row->findChildren<HorizontalInfoCell*>(QString(), Qt::FindDirectChildrenOnly);
}

void TripInstructionView::reload()
{
    // Deleted at once, not later, so that cells() never mixes old and new ones.
    for (HorizontalInfoCell* cell : cells())
        delete cell;
    const int side = widthPerItem();
    const int icon = side * 2 / 3;
    int index = 0;
    for (const UserPreference& preference : preferences) {
        auto* cell = new HorizontalInfoCell(row);
        cell->setFixedSize(side, side);
        cell->setProperty("isActive", preference.isActive);
        const QPixmap image = ImageAssets::pixmap(iconName(preference.type), { icon, icon });
        if (!image.isNull())
            cell->preferenceImageView->setPixmap(
                preference.isActive ? ImageAssets::tinted(image, activeColour()) : image);
        // Inserting by index keeps the stretch last, which packs the icons at the leading edge.
        rowLayout->insertWidget(index++, cell);
    }
    collectionView->setFixedHeight(preferences.isEmpty() ? 0 : side);
}
