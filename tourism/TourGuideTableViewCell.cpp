/*
 * Builds one guide card in code and fills it from a TourGuideModel. The constructor lays out the
 * widgets once, hides the price and the language icons, and wires the two buttons to the delegate.
 * configure() then writes one guide's values and may be called again for another guide. A reused
 * cell needs prepareForReuse() first, because configure() shows language icons but hides none. A
 * left click on the card outside its buttons is emitted as tapped().
 */
#include "tourism/TourGuideTableViewCell.h"

#include "app/core/NumberText.h"
#include "platform/uikit/ImageAssets.h"
#include "tourism/TourGuideTableViewCellDelegate.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/CustomImageView.h"
#include "ui/ImageView.h"
#include "ui/Localization.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The parent owns the label. The colour goes through QColor::name(), which gives #rrggbb, so an
// alpha value would be lost.
QLabel* label(
    QWidget* parent, const char* name, AppFont::Weight weight, int size, const QColor& colour)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setFont(AppFont::font(weight, size));
    l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colour.name()));
    return l;
}

} // namespace

TourGuideTableViewCell::TourGuideTableViewCell(QWidget* parent)
    : BaseTableViewCellWithIdentifier(parent)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(16, 8, 16, 8);
    auto* card = new QWidget(this);
    card->setObjectName(QStringLiteral("guideCard"));
    // Makes the widget paint the background from its style sheet. The #guideCard selector below
    // keeps the white fill and the rounded corners from spreading to the child widgets.
    card->setAttribute(Qt::WA_StyledBackground);
    card->setStyleSheet(QStringLiteral("#guideCard { background: white; border-radius: 14px; }"));
    outer->addWidget(card);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(8);

    auto* header = new QHBoxLayout;
    header->setSpacing(10);
    guideImageView = new ImageView(card);
    // As laid out: the round placeholder until a photo is set.
    guideImageView->setImage(ImageAssets::image(QStringLiteral("Ellipse 2")));
    guideImageView->setFixedSize(60, 60);
    guideImageView->setContentMode(ImageView::ContentMode::ScaleAspectFill);
    new CustomImageView(guideImageView);
    header->addWidget(guideImageView, 0, Qt::AlignTop);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    guideNameLabel = label(card, "guideNameLabel", AppFont::Weight::bold, 16, AppColors::navy());
    auto* facts = new QHBoxLayout;
    facts->setSpacing(12);
    guideTotalRateLabel
        = label(card, "guideTotalRateLabel", AppFont::Weight::medium, 14, AppColors::header());
    guideExperienceLabel = label(
        card, "guideExperienceLabel", AppFont::Weight::regular, 14, AppColors::secondaryText());
    priceLabel = label(card, "priceLabel", AppFont::Weight::bold, 14, AppColors::main());
    facts->addWidget(guideTotalRateLabel);
    facts->addWidget(guideExperienceLabel);
    facts->addWidget(priceLabel);
    facts->addStretch(1);
    titles->addWidget(guideNameLabel);
    titles->addLayout(facts);
    header->addLayout(titles, 1);
    column->addLayout(header);

    guideAboutLabel
        = label(card, "guideAboutLabel", AppFont::Weight::regular, 14, AppColors::secondaryText());
    guideAboutLabel->setWordWrap(true);
    column->addWidget(guideAboutLabel);

    auto* languages = new QHBoxLayout;
    languages->setSpacing(6);
    // The loop runs over the addresses of the members, so each new view is stored in the cell
    // itself. The icons start hidden and take no room in the row until setImages() shows them.
    for (QPointer<ImageView>* icon : { &firstImageView, &secondImageView, &thirdImageView }) {
        *icon = new ImageView(card);
        (*icon)->setFixedSize(24, 24);
        (*icon)->hide();
        languages->addWidget(*icon);
    }
    languages->addStretch(1);
    column->addLayout(languages);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    reserveButton = new QPushButton(card);
    reserveButton->setObjectName(QStringLiteral("reserveButton"));
    programssButton = new QPushButton(card);
    programssButton->setObjectName(QStringLiteral("programssButton"));
    // Both buttons get the same stretch of 1, so they share the width of the card equally.
    for (QPushButton* b : { reserveButton.data(), programssButton.data() }) {
        b->setFixedHeight(40);
        b->setFont(AppFont::font(AppFont::Weight::medium, 14));
        b->setCursor(Qt::PointingHandCursor);
        buttons->addWidget(b, 1);
    }
    reserveButton->setStyleSheet(QStringLiteral(
        "QPushButton { background: %1; color: white; border: none; border-radius: 10px; }")
                                     .arg(AppColors::main().name()));
    // Both %1 markers are filled by the one arg() call, so text and border have the same colour.
    programssButton->setStyleSheet(QStringLiteral("QPushButton { background: white; color: %1;"
                                                  " border: 1px solid %1; border-radius: 10px; }")
                                       .arg(AppColors::main().name()));
    column->addLayout(buttons);

    // As loaded from its layout: no price, the two button titles.
    priceLabel->hide();
    reserveButton->setText(L(QStringLiteral("reserve_trip")));
    programssButton->setText(L(QStringLiteral("tourism_programs")));
    // The delegate is read at the time of the click, not when connecting, so it can be set after
    // construction, as TourGuidesVC::reloadRows() does. Without a delegate the click does nothing.
    connect(reserveButton, &QPushButton::clicked, this, [this] {
        if (delegate)
            delegate->openGuide(this);
    });
    connect(programssButton, &QPushButton::clicked, this, [this] {
        if (delegate)
            delegate->showPrograms(this);
    });
}

// Only the icons need clearing, since configure() overwrites the other values. Without this, a row
// that goes from three languages to one would keep two icons of the previous guide.
void TourGuideTableViewCell::prepareForReuse()
{
    for (ImageView* icon : { firstImageView.data(), secondImageView.data(), thirdImageView.data() })
        icon->hide();
}

// Moves two indexes inwards past \n and \r only; spaces and inner line breaks stay. For
// "\n\nHi\r\n", start stops at 2 and end goes from 6 to 4, so mid(2, 2) gives "Hi". A missing bio
// gives an empty text.
QString TourGuideTableViewCell::aboutText(const std::optional<QString>& bio)
{
    QString text = bio.value_or(QString());
    qsizetype start = 0;
    while (start < text.size() && (text.at(start) == u'\n' || text.at(start) == u'\r'))
        ++start;
    qsizetype end = text.size();
    // The end > start test stops the scan for a bio made only of line breaks: "\n\n" ends with
    // both indexes at 2 and an empty result.
    while (end > start && (text.at(end - 1) == u'\n' || text.at(end - 1) == u'\r'))
        --end;
    return text.mid(start, end - start);
}

void TourGuideTableViewCell::configure(const TourGuideModel& guide)
{
    guideNameLabel->setText(guide.expertName.value_or(QString()));
    guideImageView->setImage(guide.profilePhoto.value_or(QString()), QStringLiteral("Ellipse 2"));
    // The label has been hidden since the constructor and is not shown here.
    priceLabel->setText(QString());
    guideExperienceLabel->setText(
        Lplural(QStringLiteral("%d Year"), guide.yearsOfExperienceCount.value_or(0)));
    setTotalRate(guide.rate.value_or(0));
    // Three lines at most.
    const QString about = aboutText(guide.bio);
    const QFontMetrics metrics(guideAboutLabel->font());
    // Caps the height instead of shortening the text: at a line spacing of 17 the label gets at
    // most 51 pixels, and further lines are cut off. The cap also limits the row height that the
    // table takes from sizeHint().
    guideAboutLabel->setMaximumHeight(metrics.lineSpacing() * 3);
    guideAboutLabel->setText(about);
    // A missing list and an empty one are treated alike: setImages() is not called and the icons
    // stay as prepareForReuse() left them.
    if (guide.languages && !guide.languages->isEmpty()) {
        QStringList urls;
        // A language without an image adds an empty string, so it still takes up one of the three
        // icon places.
        for (const LanguageModel& language : *guide.languages)
            urls.append(language.image.value_or(QString()));
        setImages(urls);
    }
}

// configure() passes 0 for a missing rating, so an unrated guide and a rating of 0 both show the
// no_rate text.
void TourGuideTableViewCell::setTotalRate(double rate)
{
    guideTotalRateLabel->setText(
        rate > 0 ? NumberText::decimal(rate, 1) : L(QStringLiteral("no_rate")));
}

void TourGuideTableViewCell::setImages(const QStringList& urls)
{
    const QList<ImageView*> icons { firstImageView, secondImageView, thirdImageView };
    // Stops at the shorter of the two lists: two urls leave the third icon hidden, and of five
    // urls the last two are dropped.
    for (int i = 0; i < icons.size() && i < urls.size(); ++i) {
        icons.at(i)->setImage(urls.at(i), QStringLiteral("Ellipse 2"));
        icons.at(i)->setVisible(true);
    }
}

void TourGuideTableViewCell::mouseReleaseEvent(QMouseEvent* event)
{
    // Qt sends the release to the widget that took the press, even when the pointer has since left
    // it. The rect() test drops such a release, so dragging off the card cancels the tap. The
    // buttons handle their own left clicks, so those do not arrive here as well.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT tapped();
    BaseTableViewCellWithIdentifier::mouseReleaseEvent(event);
}
