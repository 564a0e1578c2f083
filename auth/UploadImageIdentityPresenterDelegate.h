#pragma once

class UploadImageIdentityPresenterDelegate {
public:
    // The form (not uploaded) or the status view (uploaded).
    virtual void configureView(bool isUploaded) = 0;
    // The server took the photos.
    virtual void identityUploaded() = 0;
};
