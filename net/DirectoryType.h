#pragma once

#include <QString>

// The app's own file folders below the documents folder. The raw values are the
// folder kinds other code passes around as numbers (0, 1, 2).
enum class DirectoryType {
    tempDirectory = 0,
    permanentDirectory = 1,
    profileDirectory = 2,
};

// The folder's name, which is also the case's name.
inline QString directoryName(DirectoryType folder)
{
    switch (folder) {
    case DirectoryType::tempDirectory:
        return QStringLiteral("tempDirectory");
    case DirectoryType::permanentDirectory:
        return QStringLiteral("permanentDirectory");
    case DirectoryType::profileDirectory:
        return QStringLiteral("profileDirectory");
    }
    return {};
}
