/*
 * Builds a centred column of two texts and a pill-shaped button, and passes a tap on the button to
 * the delegate. The widget holds no search state of its own; starting again is left to the host.
 */
#include "rides/NoResultTableViewCell.h"

#include "rides/core/NoResultTableViewCellDelegate.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/Localization.h"
#include "ui/ViewStyle.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

NoResultTableViewCell::NoResultTableViewCell(QWidget* parent)
    : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(10);
    searchForCaptainLabel = new QLabel(L(QStringLiteral("Searching_done")), this);
    searchForCaptainLabel->setAlignment(Qt::AlignCenter);
    searchForCaptainLabel->setFont(AppFont::font(AppFont::Weight::semiBold, 16));
    noDriversLabel = new QLabel(L(QStringLiteral("no_drivers_founded")), this);
    noDriversLabel->setAlignment(Qt::AlignCenter);
    noDriversLabel->setWordWrap(true);
    noDriversLabel->setFont(AppFont::font(AppFont::Weight::regular, 14));
    backButton = new QPushButton(L(QStringLiteral("Refresh")), this);
    // The 22 px radius below is half of this height, which gives the button fully round ends at 44
    // px.
    backButton->setMinimumHeight(44);
    backButton->setFont(AppFont::font(AppFont::Weight::semiBold, 16));
    // The side that gets the 20 px padding is chosen once, from the layout direction at
    // construction.
    const bool rtl = QGuiApplication::layoutDirection() == Qt::RightToLeft;
    backButton->setStyleSheet(
        QStringLiteral("QPushButton { background: white; color: %1; border: 1.5px solid %2; "
                       "border-radius: 22px; padding-%3: 20px; }")
            .arg(AppColors::navy().name(), AppColors::main().name(),
                rtl ? QStringLiteral("right") : QStringLiteral("left")));
    // The shadow follows the pill, not the button's square.
    ViewStyle::of(backButton)->setCornerRadius(22);
    ViewStyle::of(backButton)->addCardShadow();
    column->addWidget(searchForCaptainLabel);
    column->addWidget(noDriversLabel);
    column->addWidget(backButton);
    connect(backButton, &QPushButton::clicked, this, &NoResultTableViewCell::back);
}

// The delegate is held as a weak QObject, so the interface is found by a dynamic cast. With no
// delegate, a destroyed one or one of another type, the cast gives null and the tap does nothing.
void NoResultTableViewCell::back()
{
    if (auto* host = dynamic_cast<NoResultTableViewCellDelegate*>(delegate.data()))
        host->noResultCellDidTapRefresh();
}
