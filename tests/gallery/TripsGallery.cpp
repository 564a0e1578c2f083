// The trip records' section views and cards.
#include "tests/gallery/Gallery.h"

#include "rides/core/DriverInstructions.h"
#include "trips/CaptainView.h"
#include "trips/EmergencyView.h"
#include "trips/TripBillView.h"
#include "trips/TripCodeView.h"
#include "trips/TripInstructionView.h"
#include "trips/TripRouteView.h"
#include "ui/AppColors.h"
#include "ui/Localization.h"

#include <QVBoxLayout>

namespace {
// The cards as the trip details column stacks them, on the app's background.
QWidget* column(const QList<QWidget*>& cards)
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tripColumn"));
    page->setAttribute(Qt::WA_StyledBackground, true);
    page->setStyleSheet(
        QStringLiteral("#tripColumn { background: %1; }").arg(AppColors::background().name()));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (QWidget* card : cards)
        layout->addWidget(card);
    layout->addStretch(1);
    return page;
}
} // namespace

TAVRO_GALLERY({ "TripSectionViews", [](GalleryContext&) -> QWidget* {
                   auto* code = new TripCodeView;
                   code->tripCodeLabel->setText(QStringLiteral("#1001"));
                   auto* captain = new CaptainView;
                   captain->personView->configure(
                       std::nullopt, QStringLiteral("Fahad Al-Qahtani"), 4.8, 132);
                   auto* preferences = new TripInstructionView;
                   preferences->resize(390, 120);
                   DriverInstructions instructions;
                   instructions.likeMusic = true;
                   instructions.haveAirCondition = true;
                   instructions.haveChargeMobile = true;
                   preferences->setPreferences(instructions.userPreferences());
                   return column({ code, new TripRouteView, captain, preferences });
               } });

TAVRO_GALLERY({ "TripBillView",
    [](GalleryContext&) -> QWidget* {
        auto* bill = new TripBillView;
        bill->configure(
            { { QStringLiteral("payment_type"), L(QStringLiteral("Cash")), MeasureType::noMeasure },
                { QStringLiteral("seats_number"), QStringLiteral("2 "), MeasureType::seats },
                { QStringLiteral("total_price_for_passenger"), QStringLiteral("190.00"),
                    MeasureType::price } },
            true);
        return column({ bill, new EmergencyView });
    } });
