#include "auth/UploadIdentityVC.h"

#include "ui/AppColors.h"
#include "ui/Localization.h"

UploadIdentityVC::UploadIdentityVC(const QString& titleKey, const QColor& statusColor)
    : PendingScreen(L(titleKey), statusColor)
{
}
