#pragma once

#include "app/core/AnyPickerItem.h"

#include <QList>
#include <QObject>
#include <QSet>

// The tags of one guide list (areas or languages) that a tags grid shows.
class ServiceTagsListPresenter : public QObject {
    Q_OBJECT
public:
    ServiceTagsListPresenter(bool isArea, QObject* parent = nullptr);

    const bool isArea;
    // Measured for the chip sizes.
    QList<AnyPickerItem> items;
    // Shown as chips.
    QSet<AnyPickerItem> secondListItems;
};
