#pragma once

#include "app/core/AppConstants.h"
#include "app/core/ApplicationVersionModel.h"
#include "app/core/MetaDataModel.h"

#include <QJsonObject>

// Installs metadata whose version block is exactly the given JSON object; an empty
// optional removes the metadata altogether.
inline void setVersionBlock(const std::optional<QJsonObject>& block)
{
    if (!block) {
        AppConstants::shared().appMetaData.reset();
        return;
    }
    MetaDataModel meta;
    meta.applicationVersion = ApplicationVersionModel::fromJson(*block);
    AppConstants::shared().appMetaData = meta;
}
