#pragma once

#include <QString>

// One autocomplete prediction: its full text and its place identifier.
struct Place {
    QString name;
    QString identifier;
    bool operator==(const Place&) const = default;
};
