#pragma once

class UploadImageView;

class UploadedImageViewDelegate {
public:
    virtual ~UploadedImageViewDelegate() = default;
    virtual void uploadViewTapped(UploadImageView* view) = 0;
    virtual void uploadViewImageDeleted(UploadImageView* view) = 0;
};
