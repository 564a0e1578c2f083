// Prebooking: the captain's offer panels, the passenger's offer rows and their header.
#include "tests/gallery/Gallery.h"

#include "prebook/AddOfferView.h"
#include "prebook/CaptainOfferCellFill.h"
#include "prebook/MyOfferView.h"
#include "prebook/OffersHeader.h"
#include "prebook/PrebookOfferTableViewCell.h"
#include "prebook/core/PrebookingOffer.h"
#include "trips/core/PriceModel.h"
#include "ui/AppColors.h"
#include "ui/Localization.h"
#include "ui/PriceFormat.h"
#include "ui/ViewStyle.h"

#include <QJsonDocument>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QWidget* page()
{
    auto* view = new QWidget;
    ViewStyle::of(view)->setBackgroundColor(AppColors::background());
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(14);
    return view;
}

void add(QWidget* page, QWidget* view)
{
    static_cast<QVBoxLayout*>(page->layout())->addWidget(view);
}

PrebookingOffer offer(const char* json)
{
    return PrebookingOffer::fromJson(QJsonDocument::fromJson(json).object())
        .value_or(PrebookingOffer {});
}

} // namespace

TAVRO_GALLERY({ "PrebookOfferPanels", [](GalleryContext&) {
                   QWidget* view = page();
                   auto* entry = new AddOfferView;
                   entry->hintLabel->setText(maxTripOfferText(172.5));
                   add(view, entry);
                   auto* mine = new MyOfferView;
                   const PrebookingOffer own = offer(
                       R"({"OfferCost":150,"OfferCostWithCommission":172.5,
                           "PrebookingOfferStatusName":"Pending","PrebookingOfferStatusNameLT":"قيد الانتظار"})");
                   mine->offerStatusLabel->setText(own.statusName());
                   mine->configureBillInfo({
                       { QStringLiteral("total_price_for_Driver"), QStringLiteral("150.00"),
                           MeasureType::price },
                       { QStringLiteral("total_price_for_passenger"), QStringLiteral("172.50"),
                           MeasureType::price },
                   });
                   add(view, mine);
                   static_cast<QVBoxLayout*>(view->layout())->addStretch();
                   return view;
               } });

TAVRO_GALLERY(
    { "PrebookOfferRows", [](GalleryContext&) {
         QWidget* view = page();
         auto* header = new OffersHeader;
         header->setFixedHeight(70);
         header->sectionNameLabel->setText(L(QStringLiteral("Offers")));
         header->offersCountLabel->setText(QStringLiteral("3"));
         ViewStyle::of(header->contentBackgroundView)->setBackgroundColor(AppColors::white());
         add(view, header);
         const char* offers[] = {
             R"({"Id":1,"OfferCostWithCommission":126.5,"PrebookingOfferStatusId":1,
                           "Driver":{"Name":"Khalid Al-Harbi","TotalRate":4.5,"TotalCount":128}})",
             R"({"Id":2,"OfferCostWithCommission":139.15,"PrebookingOfferStatusId":1,
                           "Driver":{"Name":"Omar Al-Qahtani","TotalCount":3}})",
             R"({"Id":3,"OfferCostWithCommission":115,"PrebookingOfferStatusId":2,
                           "Driver":{"Name":"Faisal Al-Dosari","TotalRate":4,"TotalCount":57}})",
         };
         for (const char* json : offers) {
             auto* row = new PrebookOfferTableViewCell;
             fill(*row, offer(json));
             add(view, row);
         }
         static_cast<QVBoxLayout*>(view->layout())->addStretch();
         return view;
     } });
