#include "rides/SearchDriverPopupVC.h"

#include "ui/AppColors.h"
#include "ui/Localization.h"

#include <QLabel>
#include <QVBoxLayout>

SearchDriverPopupVC::SearchDriverPopupVC()
    : BaseVC(AppColors::background())
{
}

void SearchDriverPopupVC::viewDidLoad()
{
    BaseVC::viewDidLoad();
    auto* layout = new QVBoxLayout(view());
    titleLabel = new QLabel(L(QStringLiteral("search_for_captain")), view());
    titleLabel->setAlignment(Qt::AlignCenter);
    titleLabel->setWordWrap(true);
    layout->addWidget(titleLabel);
}
