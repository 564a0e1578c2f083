#include "auth/UploadIdentityVC.h"

UploadIdentityVC::UploadIdentityVC(const QString& titleKey, const QColor& statusColor)
    : ViewControllerWithTitle(titleKey, statusColor)
{
}
