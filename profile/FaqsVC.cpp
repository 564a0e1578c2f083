#include "profile/FaqsVC.h"

FaqsVC::FaqsVC(const QString& titleKey, const QColor& statusColor)
    : ViewControllerWithTitle(titleKey, statusColor)
{
}
