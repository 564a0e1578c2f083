#pragma once

#include <QString>

// The edit form as its presenter sees it.
class EditProfilePresenterDelegate {
public:
    virtual void setCityText(const QString& text) = 0;
    virtual void setBirthDateText(const QString& text) = 0;
    // A saved profile: the form closes.
    virtual void didUpdateProfile() = 0;
    // A refused photo: the stored photo shows again.
    virtual void didFailPhotoUpload() = 0;
};
