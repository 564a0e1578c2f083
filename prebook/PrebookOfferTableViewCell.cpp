/*
 * Builds one offer row and fills it through the CaptainOfferCellView setters, so the code that
 * supplies the data needs no knowledge of the widgets. The photo, the captain's facts and the
 * price share the top line, with the two buttons in a container below. Taps travel from the
 * buttons through acceptOffer and rejectOffer to a weakly held delegate, which receives the cell
 * itself and has to work out the row.
 */
#include "prebook/PrebookOfferTableViewCell.h"

#include "app/core/NumberText.h"
#include "platform/uikit/ImageAssets.h"
#include "prebook/core/PrebookOfferTableViewCellDelegate.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/ImageView.h"
#include "ui/Localization.h"
#include "ui/ViewStyle.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {
const QString placeholderName = QStringLiteral("img_default_user");

// Accept and reject differ just in text and style sheet. The 36 pixel minimum height matches the
// 18 pixel radius in both styles, which gives fully rounded ends at that height.
QPushButton* offerButton(const QString& key, const QString& style, QWidget* parent)
{
    auto* button = new QPushButton(L(key), parent);
    button->setFont(AppFont::font(AppFont::Weight::regular, 13, AppFont::Family::alexandria));
    button->setMinimumHeight(36);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(style);
    return button;
}
} // namespace

PrebookOfferTableViewCell::PrebookOfferTableViewCell(QWidget* parent)
    : BaseTableViewCellWithIdentifier(parent)
{
    ViewStyle::of(this)->setBackgroundColor(AppColors::white());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->setSpacing(10);

    auto* top = new QHBoxLayout;
    top->setSpacing(10);
    captainImageView = new ImageView(this);
    captainImageView->setFixedSize(52, 52);
    // The photo fills the square, so one that is not square is cropped rather than stretched.
    captainImageView->setContentMode(ImageView::ContentMode::ScaleAspectFill);
    ViewStyle::of(captainImageView)->setClipsToBounds(true);
    // The corner radius is set from the resize event, not here, so it follows the size the view
    // really gets.
    captainImageView->installEventFilter(this);

    auto* info = new QVBoxLayout;
    info->setSpacing(2);
    captainNameLabel = new QLabel(this);
    captainNameLabel->setFont(AppFont::font(AppFont::Weight::bold, 16));
    auto* facts = new QHBoxLayout;
    facts->setSpacing(12);
    captainRateLabel = new QLabel(this);
    captainRateLabel->setFont(AppFont::font(AppFont::Weight::regular, 14));
    captainTripsCountLabel = new QLabel(this);
    captainTripsCountLabel->setFont(AppFont::font(AppFont::Weight::regular, 14));
    // The grey is set on a copy of each label's own palette, which leaves its other colours alone.
    for (QLabel* label : { captainRateLabel.data(), captainTripsCountLabel.data() }) {
        QPalette grey = label->palette();
        grey.setColor(QPalette::WindowText, AppColors::secondaryText());
        label->setPalette(grey);
        facts->addWidget(label);
    }
    facts->addStretch();
    info->addWidget(captainNameLabel);
    info->addLayout(facts);

    offerPriceLabel = new QLabel(this);
    offerPriceLabel->setFont(AppFont::font(AppFont::Weight::bold, 16));
    QPalette price = offerPriceLabel->palette();
    price.setColor(QPalette::WindowText, AppColors::main());
    offerPriceLabel->setPalette(price);

    top->addWidget(captainImageView);
    // The stretch factor gives the spare width to the name and facts, keeping the price at the
    // trailing edge.
    top->addLayout(info, 1);
    top->addWidget(offerPriceLabel);
    layout->addLayout(top);

    // Both buttons live in one container so that hideButtons can remove them, and the space they
    // take, in one step.
    buttonsStackView = new QWidget(this);
    auto* buttons = new QHBoxLayout(buttonsStackView);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(10);
    acceptButton = offerButton(QStringLiteral("Accept"),
        QStringLiteral("QPushButton { background: #3DA0D8; color: white; border: none; "
                       "border-radius: 18px; }"),
        buttonsStackView);
    rejectButton = offerButton(QStringLiteral("reject_trip_button"),
        QStringLiteral("QPushButton { background: white; color: #E53935; border: 1px solid "
                       "#E53935; border-radius: 18px; }"),
        buttonsStackView);
    buttons->addWidget(acceptButton);
    buttons->addWidget(rejectButton);
    layout->addWidget(buttonsStackView);

    connect(acceptButton, &QPushButton::clicked, this, [this] { acceptOffer(); });
    connect(rejectButton, &QPushButton::clicked, this, [this] { rejectOffer(); });
}

// Keeps the photo round. Half of the shorter side is the radius, so the fixed 52 by 52 view gets
// 26. The event is then passed on to the base class, so the image view still handles its own
// resize.
bool PrebookOfferTableViewCell::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == captainImageView && event->type() == QEvent::Resize) {
        const QSize size = captainImageView->size();
        ViewStyle::of(captainImageView)->setCornerRadius(qMin(size.width(), size.height()) / 2.0);
    }
    return BaseTableViewCellWithIdentifier::eventFilter(watched, event);
}

void PrebookOfferTableViewCell::showPrice(const QString& price)
{
    offerPriceLabel->setText(price);
}

void PrebookOfferTableViewCell::showCaptainName(const QString& name)
{
    captainNameLabel->setText(name);
}

// A missing, empty or unparsable address shows the placeholder at once. Otherwise the placeholder
// name goes along with the address to the image view.
void PrebookOfferTableViewCell::showCaptainImage(const std::optional<QString>& address)
{
    const QUrl url(address.value_or(QString()));
    if (!address || address->isEmpty() || !url.isValid()) {
        captainImageView->setImage(ImageAssets::image(placeholderName));
        return;
    }
    captainImageView->setImage(url, placeholderName);
}

// Gives 5.0 for 5, and 4.75 for 4.75.
QString PrebookOfferTableViewCell::rateText(double rate)
{
    QString text = QString::number(rate, 'g', QLocale::FloatingPointShortest);
    // Text with an exponent is left alone, since adding .0 after the exponent would not be a
    // number.
    if (!text.contains(u'.') && !text.contains(u'e'))
        text += QStringLiteral(".0");
    return text;
}

// No rate at all is told apart from a rate of zero: the first shows the no_rate text, the second
// 0.0 in localized form.
void PrebookOfferTableViewCell::showRate(const std::optional<double>& rate)
{
    captainRateLabel->setText(
        rate ? NumberText::localized(rateText(*rate)) : L(QStringLiteral("no_rate")));
}

// The count goes through the plural lookup, so the wording can follow the number.
void PrebookOfferTableViewCell::showTripsCount(qint64 count)
{
    captainTripsCountLabel->setText(Lplural(QStringLiteral("%d_trips"), count));
}

// The layout gives no room to a hidden widget, so the row can become shorter. Hide the buttons
// before measuring the cell.
void PrebookOfferTableViewCell::hideButtons(bool hidden)
{
    buttonsStackView->setHidden(hidden);
}

// The cast finds the callback interface on a plain QObject. It gives null when the delegate is
// unset, destroyed or of another kind, and the tap is then dropped.
void PrebookOfferTableViewCell::acceptOffer()
{
    if (auto* target = dynamic_cast<PrebookOfferTableViewCellDelegate*>(delegate.data()))
        target->didTapAcceptOffer(this);
}

// Same lookup as acceptOffer, with the same silence when there is no delegate.
void PrebookOfferTableViewCell::rejectOffer()
{
    if (auto* target = dynamic_cast<PrebookOfferTableViewCellDelegate*>(delegate.data()))
        target->didTapRejectOffer(this);
}
