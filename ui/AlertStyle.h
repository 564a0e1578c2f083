#pragma once

#include <QString>

// The icon of an animated alert.
struct AlertStyle {
    enum class Kind { success, error, warning, none, customImage };

    Kind kind = Kind::none;
    QString imageFile; // the asset name of customImage

    static AlertStyle success() { return { Kind::success, {} }; }
    static AlertStyle error() { return { Kind::error, {} }; }
    static AlertStyle warning() { return { Kind::warning, {} }; }
    static AlertStyle none() { return { Kind::none, {} }; }
    static AlertStyle customImage(const QString& imageFile)
    {
        return { Kind::customImage, imageFile };
    }
};
