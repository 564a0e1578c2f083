#include "profile/FaqsVC.h"

#include "ui/AppColors.h"
#include "ui/Localization.h"

FaqsVC::FaqsVC(const QString& titleKey, const QColor& statusColor)
    : PendingScreen(L(titleKey), statusColor)
{
}
