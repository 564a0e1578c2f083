#pragma once

#include "app/core/UploadImageType.h"

#include <QImage>
#include <QUrl>

// Told the chosen image (null when none), its file address (empty when none) and
// the kind of image that was asked for.
class ImagePickerDelegate {
public:
    virtual ~ImagePickerDelegate() = default;
    virtual void didSelect(const QImage& image, const QUrl& url, UploadImageType type) = 0;
};
