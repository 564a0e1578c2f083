/*
 * Builds a person card in the constructor and fills it through configure(), which can be called
 * again for another person. Clicks on the two buttons run callDriver() and messageDriver(), which
 * pass them on to the handlers the owner has set. makeContactButtons() and rateText() are static,
 * so other views can use the same buttons and the same rating text without having a card.
 */
#include "trips/PersonView.h"

#include "app/core/NumberText.h"
#include "platform/uikit/ImageAssets.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/LabelFit.h"
#include "ui/Localization.h"

#include <QVBoxLayout>

PersonView::PersonView(QWidget* parent)
    : QWidget(parent)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    contentView = new QWidget(this);
    contentView->setObjectName(QStringLiteral("personContent"));
    contentView->setAttribute(Qt::WA_StyledBackground, true);
    // The selector names this one widget, so the white rounded box is not applied to the labels
    // and buttons inside it.
    contentView->setStyleSheet(
        QStringLiteral("#personContent { background: white; border-radius: 12px; }"));
    outer->addWidget(contentView);

    auto* row = new QHBoxLayout(contentView);
    row->setContentsMargins(8, 8, 8, 8);
    row->setSpacing(10);
    passengerPhoto = new QLabel(contentView);
    passengerPhoto->setFixedSize(56, 56);
    passengerPhoto->setPixmap(ImageAssets::pixmap(QStringLiteral("img_default_user"), { 56, 56 }));
    row->addWidget(passengerPhoto);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    passengerNameLabel = new QLabel(contentView);
    passengerNameLabel->setFont(AppFont::font(AppFont::Weight::semiBold, 17));
    LabelFit::shrinkToOneLine(passengerNameLabel, 13);
    auto* numbers = new QHBoxLayout;
    // Its own gap: the rating and the trip count must not read as one number.
    numbers->setSpacing(12);
    totalRateLabel = new QLabel(contentView);
    totalRateLabel->setFont(AppFont::font(AppFont::Weight::regular, 14));
    totalRateLabel->setStyleSheet(QStringLiteral("color: %1;").arg(AppColors::header().name()));
    tripsCountLabel = new QLabel(contentView);
    tripsCountLabel->setFont(AppFont::font(AppFont::Weight::regular, 14));
    tripsCountLabel->setStyleSheet(
        QStringLiteral("color: %1;").arg(AppColors::secondaryText().name()));
    numbers->addWidget(totalRateLabel);
    numbers->addWidget(tripsCountLabel);
    numbers->addStretch(1);
    // The buttons sit under the name, beside the numbers: the name has the card's whole
    // width and stays on one line.
    contactStackView = makeContactButtons(contentView, 14, callButton, chatButton);
    numbers->addWidget(contactStackView);
    texts->addWidget(passengerNameLabel);
    texts->addLayout(numbers);
    row->addLayout(texts, 1);
    // Both pointers are null until makeContactButtons() sets them through its reference
    // parameters, so the connections have to come after that call.
    connect(callButton, &QPushButton::clicked, this, &PersonView::callDriver);
    connect(chatButton, &QPushButton::clicked, this, &PersonView::messageDriver);
}

// Gives the buttons back through call and chat and returns the widget that holds them. The buttons
// are children of that widget and it is a child of parent, so given a parent the caller deletes
// nothing.
QWidget* PersonView::makeContactButtons(
    QWidget* parent, int fontSize, QPushButton*& call, QPushButton*& chat)
{
    auto* stack = new QWidget(parent);
    auto* contact = new QHBoxLayout(stack);
    contact->setContentsMargins(0, 0, 0, 0);
    const QString buttonStyle = QStringLiteral(
        "QPushButton { background: %1; color: white; border-radius: 16px; padding: 6px 10px; }")
                                    .arg(AppColors::main().name());
    call = new QPushButton(L(QStringLiteral("call")), stack);
    chat = new QPushButton(L(QStringLiteral("chat")), stack);
    for (QPushButton* b : { call, chat }) {
        b->setFont(AppFont::font(AppFont::Weight::medium, fontSize));
        b->setStyleSheet(buttonStyle);
        // Fixed in both directions, so a wide or tall layout does not stretch the buttons out of
        // shape.
        b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        // Twice the corner radius, or the style draws square corners.
        b->setMinimumHeight(32);
        contact->addWidget(b);
    }
    return stack;
}

QString PersonView::rateText(double rate)
{
    // Seventeen significant digits are enough to tell any two doubles apart, so this is the
    // longest text that can be needed.
    QString text = QString::number(rate, 'g', 17);
    // The shortest text that reads back as the same double.
    for (int digits = 1; digits <= 17; ++digits) {
        // Precision grows one digit at a time until the text converts back to the same value: 4.7
        // is tried as "5", which reads back as 5 and fails, and then as "4.7", which matches and
        // ends the loop.
        const QString shorter = QString::number(rate, 'g', digits);
        if (shorter.toDouble() == rate) {
            text = shorter;
            break;
        }
    }
    // A whole rating such as 4.0 leaves the loop as "4" and becomes "4.0" here, so it looks like
    // the other ratings.
    if (!text.contains(u'.') && !text.contains(u'e'))
        text += QStringLiteral(".0");
    return text;
}

void PersonView::configure(const std::optional<QString>& photo, const std::optional<QString>& name,
    std::optional<double> totalRate, std::optional<qint64> tripsCount)
{
    Q_UNUSED(photo)
    passengerPhoto->setPixmap(ImageAssets::pixmap(QStringLiteral("img_default_user"), { 56, 56 }));
    // A missing rating and a rating of zero both show the no_rate text, so an unrated person does
    // not appear to have scored 0.0.
    totalRateLabel->setText(totalRate && *totalRate > 0
            ? NumberText::localized(rateText(*totalRate))
            : L(QStringLiteral("no_rate")));
    // A missing count leaves the label blank, while a count of 0 still gets its plural text.
    tripsCountLabel->setText(
        tripsCount ? Lplural(QStringLiteral("%d_trips"), *tripsCount) : QString());
    passengerNameLabel->setText(name.value_or(QString()));
}

void PersonView::callDriver()
{
    // The default handler does nothing, but an owner may assign an empty one, and calling an empty
    // std::function throws.
    if (onCallTapped)
        onCallTapped();
}

void PersonView::messageDriver()
{
    // Checked for the same reason as the call handler.
    if (onMessageTapped)
        onMessageTapped();
}
