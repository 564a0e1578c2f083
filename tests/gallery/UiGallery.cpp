// The shared UI layer's components: decorated views, the availability switch, price
// rows, headers and cells, the flow layouts, fields and texts, and remote images.
#include "tests/gallery/Gallery.h"

#include "app/core/NumberText.h"
#include "devserver/DevServer.h"
#include "platform/DateExtensions.h"
#include "platform/PriceModel.h"
#include "platform/uikit/ImageAssets.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/ArabicCollectionFlow.h"
#include "ui/ContentSectionHeader.h"
#include "ui/DashedBorderView.h"
#include "ui/DashedLineView.h"
#include "ui/DashedLineView2.h"
#include "ui/DesignableUITextField.h"
#include "ui/EdgeInsetLabel.h"
#include "ui/GradientView.h"
#include "ui/ImageExtensions.h"
#include "ui/ImageView.h"
#include "ui/LeftAlignedCollectionViewFlowLayout.h"
#include "ui/Localization.h"
#include "ui/OptionCollectionViewCell.h"
#include "ui/PriceFormat.h"
#include "ui/PriceView.h"
#include "ui/RibbonView.h"
#include "ui/RoundedView.h"
#include "ui/ShadowView.h"
#include "ui/SwitchView.h"
#include "ui/TextExtensions.h"
#include "ui/TitleCollectionReusableView.h"
#include "ui/TitleHeaderView.h"
#include "ui/UICollectionViewCenterLayout.h"
#include "ui/ViewStyle.h"

#include <QBuffer>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

QWidget* column(int spacing = 14)
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return page;
}

// Adds a view to a page made by column(); the static cast relies on that page having a
// QVBoxLayout. The default of -1 leaves the height to the layout, while 0 or more fixes it.
void add(QWidget* page, QWidget* view, int height = -1)
{
    if (height >= 0)
        view->setFixedHeight(height);
    static_cast<QVBoxLayout*>(page->layout())->addWidget(view);
}

QLabel* text(const QString& value, int size = 15, QWidget* parent = nullptr)
{
    auto* label = new QLabel(value, parent);
    label->setFont(AppFont::font(AppFont::Weight::medium, size));
    label->setWordWrap(true);
    return label;
}

// A chip: an inset label on a rounded tinted background.
EdgeInsetLabel* chip(const QString& value, const QColor& colour)
{
    auto* label = new EdgeInsetLabel;
    label->setText(value);
    label->setFont(AppFont::font(AppFont::Weight::medium, 14));
    label->setTextInsets(QMargins(12, 6, 12, 6));
    label->setAlignment(Qt::AlignCenter);
    // The size hint depends on the text, the font and the insets, so the chip is sized after all
    // three are set. Changing one of them later would leave this size out of date until a layout
    // resizes the chip.
    label->resize(label->sizeHint());
    ViewStyle* style = ViewStyle::of(label);
    style->setBackgroundColor(colour);
    style->setRounded(true);
    return label;
}

// The view takes over the layout, and each item becomes the view's child as it is added. The
// layout passed in must therefore be a fresh one, not yet installed on another widget.
QWidget* flow(CollectionViewFlowLayout* layout, const QList<QWidget*>& items)
{
    auto* view = new QWidget;
    view->setLayout(layout);
    for (QWidget* item : items)
        layout->addWidget(item);
    return view;
}

// Paints a picture instead of loading one, so the ImageView entry needs no photo file. The result
// is PNG bytes, ready to be the body of a scripted reply.
QByteArray samplePhoto()
{
    // A new QImage holds undefined pixels, so the gradient has to fill the whole rectangle first.
    // Its line runs from y 0 to 600, the full height of the image.
    QImage image(800, 600, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, 600);
    sky.setColorAt(0, AppColors::main());
    sky.setColorAt(1, AppColors::navy());
    painter.fillRect(image.rect(), sky);
    painter.setBrush(AppColors::amber());
    painter.setPen(Qt::NoPen);
    // A circle around (600, 170) with radius 90, so it spans y 80 to 260. The highest point of the
    // polygon below is at y 330, so the two do not touch.
    painter.drawEllipse(QPointF(600, 170), 90, 90);
    painter.setBrush(QColor(0xD9, 0xB8, 0x7A));
    painter.drawPolygon(QPolygonF({ QPointF(0, 600), QPointF(0, 430), QPointF(260, 330),
        QPointF(520, 450), QPointF(800, 380), QPointF(800, 600) }));
    // The painter must let go of the image before it is saved. PNG is named in save() because a
    // buffer has no file name to tell the format from.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

TAVRO_GALLERY({ "UiDecoratedViews", [](GalleryContext&) {
                   QWidget* page = column();

                   // ViewStyle::of() gives access to the style that belongs to a widget, so
                   // repeated calls for one widget build up a single look. The bottom view sets a
                   // radius before its corner style; the top view sets none and shows the default.
                   auto* top = new RoundedView;
                   ViewStyle::of(top)->setBackgroundColor(AppColors::white());
                   top->setCornerStyle(0);
                   add(page, top, 56);
                   auto* bottom = new RoundedView;
                   ViewStyle::of(bottom)->setBackgroundColor(AppColors::main());
                   ViewStyle::of(bottom)->setCornerRadius(12);
                   bottom->setCornerStyle(1);
                   add(page, bottom, 56);

                   auto* card = new ShadowView;
                   ViewStyle::of(card)->setBackgroundColor(AppColors::white());
                   auto* cardLayout = new QHBoxLayout(card);
                   cardLayout->setContentsMargins(16, 0, 16, 0);
                   cardLayout->addWidget(text(formatPrice(19.99), 18));
                   cardLayout->addStretch();
                   // The argument is in seconds, as the options table in UiHeadersAndCells names
                   // it: 300 seconds are five minutes.
                   cardLayout->addWidget(text(NumberText::minutesText(300)));
                   add(page, card, 64);

                   auto* gradient = new GradientView;
                   auto* gradientLayout = new QHBoxLayout(gradient);
                   QLabel* offer = text(maxTripOfferText(85.5), 15);
                   offer->setStyleSheet(QStringLiteral("color: white;"));
                   gradientLayout->addWidget(offer);
                   add(page, gradient, 84);

                   auto* row = new QWidget;
                   auto* rowLayout = new QHBoxLayout(row);
                   rowLayout->setContentsMargins(0, 0, 0, 0);
                   rowLayout->setSpacing(16);
                   auto* ribbonCard = new QWidget;
                   ribbonCard->setFixedSize(110, 110);
                   ViewStyle::of(ribbonCard)->setBackgroundColor(AppColors::white());
                   // The ribbon is a child of the card but in no layout, so its place is set by
                   // hand: 80 by 80 in the upper left corner of a 110-pixel square.
                   auto* ribbon = new RibbonView(ribbonCard);
                   ribbon->setGeometry(0, 0, 80, 80);
                   rowLayout->addWidget(ribbonCard);
                   auto* vertical = new DashedLineView2;
                   vertical->setFixedSize(2, 110);
                   rowLayout->addWidget(vertical);
                   auto* dashed = new DashedBorderView;
                   ViewStyle::of(dashed)->setCornerRadius(12);
                   auto* dashedLayout = new QVBoxLayout(dashed);
                   // A fixed moment instead of the current time keeps the sample from changing
                   // from day to day. The pattern pairs hh with a, so the hours count to 12 and
                   // need the mark for the half of the day.
                   QLabel* dashedText = text(DateExtensions::string(
                       QDateTime(QDate(2024, 3, 1), QTime(18, 45), QTimeZone::utc()),
                       QStringLiteral("dd-MM-yyyy , hh:mm a"), true));
                   dashedText->setAlignment(Qt::AlignCenter);
                   dashedLayout->addWidget(dashedText);
                   // The stretch factor gives this view the width left over by its two neighbours,
                   // which are fixed at 110 and 2 pixels.
                   rowLayout->addWidget(dashed, 1);
                   add(page, row, 110);

                   add(page, new DashedLineView(QRect(0, 0, 358, 1)), 1);
                   // The same class drew the upright line above at 2 by 110. Here only the height
                   // is fixed, at 2, and the width comes from the page.
                   auto* horizontal = new DashedLineView2;
                   horizontal->dashColor = AppColors::main();
                   horizontal->perDashLength = 6;
                   add(page, horizontal, 2);

                   auto* bordered = new QWidget;
                   ViewStyle* border = ViewStyle::of(bordered);
                   border->setBackgroundColor(AppColors::white());
                   border->setBorderWidth(2);
                   border->setBorderColor(AppColors::main());
                   border->setCornerRadius(20);
                   border->addCardShadow();
                   auto* borderedLayout = new QHBoxLayout(bordered);
                   borderedLayout->setContentsMargins(16, 0, 16, 0);
                   borderedLayout->addWidget(text(NumberText::localizedDecimalString(1234.56) + u' '
                       + L(QStringLiteral("KM"))));
                   add(page, bordered, 56);
                   return page;
               } });

TAVRO_GALLERY({ "SwitchView", [](GalleryContext&) {
                   QWidget* page = column(20);
                   for (bool available : { true, false }) {
                       auto* bar = new QWidget;
                       ViewStyle::of(bar)->setBackgroundColor(AppColors::white());
                       ViewStyle::of(bar)->setCornerRadius(12);
                       auto* barLayout = new QHBoxLayout(bar);
                       barLayout->setContentsMargins(12, 8, 12, 8);
                       auto* view = new SwitchView;
                       view->setFixedSize(130, 33);
                       // The flag is a plain member and the label text is set separately, so both
                       // are taken from the loop variable to keep them in agreement.
                       // updateAppearance() comes last, once both are in place; the flag on its
                       // own would not redraw anything.
                       view->isAvailable = available;
                       view->label->setText(L(available ? QStringLiteral("available")
                                                        : QStringLiteral("not_available")));
                       view->updateAppearance();
                       barLayout->addWidget(view);
                       barLayout->addStretch();
                       add(page, bar, 49);
                   }
                   return page;
               } });

TAVRO_GALLERY({ "PriceView", [](GalleryContext&) {
                   QWidget* page = column(10);
                   // The values arrive as text, and the one with decimals is formatted for the
                   // language beforehand. The measure tells PriceView what kind of quantity the
                   // row holds.
                   const PriceModel rows[] = {
                       // Rows as the trip bill titles them.
                       { QStringLiteral("seats_number"), QStringLiteral("3"), MeasureType::seats },
                       { QStringLiteral("expected_distance"),
                           NumberText::localizedDecimalString(12.5), MeasureType::distance },
                       { QStringLiteral("seats_number_in_back"), QStringLiteral("2"),
                           MeasureType::passengers },
                   };
                   for (const PriceModel& model : rows) {
                       auto* row = new PriceView;
                       row->configure(model);
                       add(page, row, 48);
                   }
                   add(page, new DashedLineView(QRect(0, 0, 358, 1)), 1);
                   auto* total = new PriceView;
                   // The total row skips configure() and fills both labels itself, so its value is
                   // the full text from formatPrice() and no PriceModel is involved.
                   total->titleLabel->setText(L(QStringLiteral("total_price_for_passenger")));
                   total->valueLabel->setText(formatPrice(8.2));
                   add(page, total, 48);
                   return page;
               } });

TAVRO_GALLERY(
    { "UiHeadersAndCells", [](GalleryContext&) {
         QWidget* page = column(12);
         auto* header = new TitleHeaderView;
         header->sectionNameLabel->setText(L(QStringLiteral("rates_header_title")));
         header->sectionNameLabel->setFont(AppFont::font(AppFont::Weight::bold, 22));
         header->contentBackgroundView->setAutoFillBackground(true);
         ViewStyle::of(header->contentBackgroundView)->setBackgroundColor(AppColors::white());
         add(page, header);
         auto* section = new ContentSectionHeader;
         section->sectionNameLabel->setText(L(QStringLiteral("available")));
         ViewStyle::of(section->contentBackgroundView)->setBackgroundColor(AppColors::header());
         section->sectionNameLabel->setStyleSheet(QStringLiteral("color: white;"));
         add(page, section);
         auto* title = new TitleCollectionReusableView;
         title->titleLabel->setText(L(QStringLiteral("app_services")));
         add(page, title);

         QList<QWidget*> cells;
         const struct {
             const char* image;
             const char* title;
             // Handed to minutesText() below: 300, 540 and 60 seconds are 5, 9 and 1 minutes.
             double seconds;
         } options[] = { { "car", "available", 300 }, { "trips", "Seats", 540 },
             { "offers", "passengers", 60 } };
         for (const auto& o : options) {
             auto* cell = new OptionCollectionViewCell;
             cell->setFixedSize(112, 140);
             cell->itemImageView->setImage(
                 ImageAssets::image(QString::fromLatin1(o.image), QSize(40, 40)));
             cell->itemTitleLabel->setText(L(QString::fromLatin1(o.title)));
             cell->itemDescLabel->setText(NumberText::minutesText(o.seconds));
             cells.append(cell);
         }
         add(page, flow(new UICollectionViewCenterLayout, cells));
         return page;
     } });

TAVRO_GALLERY(
    { "UiCollectionLayouts", [](GalleryContext&) {
         QWidget* page = column(18);
         // The texts differ in length, so the chips differ in width and fill the lines unevenly.
         // The same list feeds both chip flows, which makes their alignment easy to compare.
         const QStringList words { formatPrice(19.99), NumberText::minutesText(600),
             L(QStringLiteral("available")), formatPrice(1.15), L(QStringLiteral("not_available")),
             NumberText::localizedDecimalString(3.75) + u' ' + L(QStringLiteral("KM")),
             NumberText::minutesText(120), L(QStringLiteral("app_services")) };

         QList<QWidget*> centred;
         for (const QString& word : words)
             centred.append(chip(word, AppColors::white()));
         add(page, flow(new UICollectionViewCenterLayout, centred));

         auto* chipsLayout = new LeftAlignedCollectionViewFlowLayout;
         chipsLayout->setSectionInset(QMargins(16, 0, 16, 0));
         chipsLayout->setMinimumInteritemSpacing(8);
         // A second set of chips is made because a widget can sit in only one layout at a time.
         QList<QWidget*> chips;
         for (const QString& word : words)
             chips.append(chip(word, AppColors::fromHex(QStringLiteral("#D8ECF7"))));
         add(page, flow(chipsLayout, chips));

         auto* slides = new ArabicCollectionFlow;
         slides->setScrollDirection(CollectionViewFlowLayout::ScrollDirection::horizontal);
         QList<QWidget*> pages;
         for (int i = 1; i <= 3; ++i) {
             auto* slide = new QLabel(NumberText::integer(i));
             slide->setFont(AppFont::font(AppFont::Weight::bold, 28));
             slide->setAlignment(Qt::AlignCenter);
             slide->setFixedSize(104, 90);
             slide->setStyleSheet(QStringLiteral("color: white;"));
             // Only the first slide is navy, so its position shows at once from which side the
             // flow starts. The numbers on the slides give the order of the rest.
             ViewStyle::of(slide)->setBackgroundColor(
                 i == 1 ? AppColors::navy() : AppColors::main());
             ViewStyle::of(slide)->setCornerRadius(14);
             pages.append(slide);
         }
         add(page, flow(slides, pages), 90);
         return page;
     } });

TAVRO_GALLERY({ "UiFieldsAndText", [](GalleryContext&) {
                   QWidget* page = column(16);
                   auto* amount = new DesignableUITextField;
                   amount->setFixedHeight(52);
                   // The currency is the field's own suffix; the hint is the bare amount.
                   amount->setPlaceholderText(NumberText::localizedDecimalString(0));
                   ViewStyle::of(amount)->setBackgroundColor(AppColors::white());
                   ViewStyle::of(amount)->setCornerRadius(10);
                   add(page, amount);
                   // The page has not been laid out while it is being built, so the field gets an
                   // explicit size first. setCurrencySymbol() then works on a field of 358 by 52
                   // and not on a default size.
                   amount->resize(358, 52);
                   amount->setCurrencySymbol(L(QStringLiteral("SAR")));

                   auto* distance = new DesignableUITextField;
                   distance->setFixedHeight(52);
                   ViewStyle::of(distance)->setBackgroundColor(AppColors::white());
                   ViewStyle::of(distance)->setCornerRadius(10);
                   distance->setText(NumberText::localizedDecimalString(42.25));
                   distance->setAccessibleName(L(QStringLiteral("expected_distance")));
                   distance->setLeftPadding(44);
                   add(page, distance);
                   // As with the amount field, the size is set before the decoration. The left
                   // padding of 44 exceeds the width of the 24-pixel image by 20.
                   distance->resize(358, 52);
                   distance->setLeftImage(ImageAssets::image(QStringLiteral("car"), QSize(24, 24)));

                   auto* inset = new EdgeInsetLabel;
                   inset->setTextInsets(QMargins(16, 12, 16, 12));
                   // The three decimals of 12.349 put the formatter's treatment of extra digits on
                   // show; 480 seconds are eight minutes.
                   inset->setText(
                       NumberText::minutesText(480) + QStringLiteral(" · ") + formatPrice(12.349));
                   inset->setFont(AppFont::font(AppFont::Weight::medium, 16));
                   ViewStyle::of(inset)->setBackgroundColor(AppColors::white());
                   ViewStyle::of(inset)->setCornerRadius(10);
                   add(page, inset);

                   // The label starts empty, as the sentence reaches it through highlight() below.
                   auto* highlighted = text(QString(), 16);
                   // The sentence keeps the amount and its unit together.
                   const QString price = formatPrice(120).replace(u' ', QChar(0x00A0));
                   TextAttributes bold;
                   bold.foregroundColor = AppColors::main();
                   bold.font = AppFont::font(AppFont::Weight::bold, 16);
                   TextExtensions::highlight(highlighted, maxTripOfferText(120), price, bold);
                   add(page, highlighted);
                   return page;
               } });

TAVRO_GALLERY(
    { "ImageView", [](GalleryContext& gallery) {
         // The photo and the avatar both ask for this address, so the reply is scripted with
         // scriptAlways() and not for a single request. It is in place before any view is made,
         // since a view may start loading as soon as setImage() is called.
         gallery.server().scriptAlways(QStringLiteral("/gallery/photos/dunes.png"),
             DevReply { .status = 200,
                 .body = samplePhoto(),
                 .headers = { { "Content-Type", "image/png" } } });
         // The address is built from the running server's origin, so no host or port is fixed
         // here.
         const QString address
             = gallery.server().origin() + QStringLiteral("/gallery/photos/dunes.png");
         QWidget* page = column(16);

         auto* photo = new ImageView;
         photo->setContentMode(ImageView::ContentMode::ScaleAspectFill);
         ViewStyle::of(photo)->setCornerRadius(18);
         ViewStyle::of(photo)->setClipsToBounds(true);
         photo->setImage(address, QStringLiteral("car"));
         add(page, photo, 220);

         auto* row = new QWidget;
         auto* rowLayout = new QHBoxLayout(row);
         rowLayout->setContentsMargins(0, 0, 0, 0);
         rowLayout->setSpacing(16);
         auto* avatar = new ImageView;
         avatar->setFixedSize(96, 96);
         // Filling keeps the proportions and covers the whole square: the 800 by 600 photo scales
         // by 96 / 600 = 0.16 to 128 by 96, so 32 pixels of width do not fit. Clipping hides that
         // surplus, and a radius of 48, half the side, makes the view a circle.
         avatar->setContentMode(ImageView::ContentMode::ScaleAspectFill);
         ViewStyle::of(avatar)->setCornerRadius(48);
         ViewStyle::of(avatar)->setClipsToBounds(true);
         avatar->setImage(QUrl(address), QStringLiteral("profile"));
         rowLayout->addWidget(avatar);
         // No placeholder asset and no image: the brand colour stands in.
         auto* missing = new ImageView;
         missing->setFixedSize(96, 96);
         ViewStyle::of(missing)->setCornerRadius(16);
         // This entry scripts no reply for this path, and the asset name is one that is not meant
         // to exist, so neither source yields a picture.
         missing->setImage(gallery.server().origin() + QStringLiteral("/gallery/photos/none.png"),
             QStringLiteral("no-such-asset"));
         rowLayout->addWidget(missing);
         auto* tinted = new ImageView;
         tinted->setFixedSize(96, 96);
         tinted->setContentMode(ImageView::ContentMode::Center);
         // A ready image goes in directly, with no address to load. Center keeps it at its own
         // size, so 56 pixels in a 96-pixel view leave 20 on each side.
         tinted->setImage(ImageExtensions::tinted(
             ImageAssets::image(QStringLiteral("car"), QSize(56, 56)), AppColors::main()));
         ViewStyle::of(tinted)->setBackgroundColor(AppColors::white());
         ViewStyle::of(tinted)->setCornerRadius(16);
         rowLayout->addWidget(tinted);
         rowLayout->addStretch();
         add(page, row, 96);
         return page;
     } });
