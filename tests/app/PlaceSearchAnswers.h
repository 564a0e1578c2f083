#pragma once

#include "platform/mapview/PlaceAutocompleteViewController.h"
#include "ui/Accessibility.h"

#include <QListWidget>

// True once the place search lists the answers to the whole text typed, not those to a
// first letter that came back late.
inline bool showsAnswersTo(PlaceAutocompleteViewController* search, const QString& text)
{
    QListWidget* answers = search->resultsList();
    if (answers->count() == 0)
        return false;
    QString shown = answers->item(0)->text();
    if (QWidget* row = answers->itemWidget(answers->item(0)))
        shown += Accessibility::visibleText(row);
    return shown.contains(text, Qt::CaseInsensitive);
}
