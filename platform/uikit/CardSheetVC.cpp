/*
 * Lets the user pay with a stored card or type in a new one, and hands the choice to the
 * presenter's callbacks. The constructor keeps the stored cards whose brand is accepted,
 * viewDidLoad makes one radio button for each in the same order, and submit uses the button's
 * index to find the card, so the two lists must stay in step. New card details are checked here
 * before they are passed on. The typed fields are emptied when the sheet disappears and again when
 * it is destroyed.
 */
#include "platform/uikit/CardSheetVC.h"

#include "platform/uikit/NumberField.h"
#include "platform/uikit/ViewTag.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {

// An empty theme colour means "use the default"; other text goes into the style sheet as it
// stands.
QString colourOr(const QString& colour, const char* fallback)
{
    return colour.isEmpty() ? QString::fromLatin1(fallback) : colour;
}

// Gives the new-card inputs one common look. The parent owns the edit, and the caller still has to
// place it in a layout.
QLineEdit* field(QWidget* parent, const QString& name, const QString& placeholder)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setPlaceholderText(placeholder);
    edit->setFixedHeight(48);
    edit->setStyleSheet(
        QStringLiteral("QLineEdit { background: white; border: 1px solid #D1D5DB;"
                       " border-radius: 10px; padding: 0 12px; font-size: 16px; }"));
    return edit;
}

} // namespace

CardSheetVC::CardSheetVC(
    const CheckoutSettings& settings, const QList<StoredCard>& storedCards, QWidget* parent)
    : ViewController(parent)
    , settings(settings)
{
    // An empty brand list accepts every card. Otherwise the brand must match exactly, case
    // included: with brands A and B, a card of brand C is not offered. The given order is kept,
    // and the first card left becomes the preselected one.
    for (const StoredCard& card : storedCards) {
        if (settings.paymentBrands.isEmpty() || settings.paymentBrands.contains(card.brand))
            offered.append(card);
    }
    setModalPresentationStyle(ModalPresentationStyle::FullScreen);
    setModalTransitionStyle(ModalTransitionStyle::CoverVertical);
}

CardSheetVC::~CardSheetVC()
{
    // The sheet may be destroyed without a disappear call first. The edits are child widgets,
    // which the base class deletes only after this body has run, so they can still be cleared
    // here.
    clearCard();
}

void CardSheetVC::viewDidLoad()
{
    const CheckoutSettings::Theme& theme = settings.theme;
    const CheckoutSettings::Texts& texts = settings.texts;
    const QString barColour = colourOr(theme.navigationBarBackgroundColor, "#3DA0D8");
    const QString barText = colourOr(theme.navigationBarTextColor, "#FFFFFF");
    setObjectName(QStringLiteral("cardSheet"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#cardSheet { background: #F7F9FC; }"));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("cardSheetBar"));
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setStyleSheet(QStringLiteral("#cardSheetBar { background: %1; }").arg(barColour));
    // The row's layout has a top margin of 47, which leaves 52 of the 99 pixels for the button and
    // title.
    bar->setFixedHeight(47 + 52);
    auto* barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(16, 47, 16, 0);
    cancelButton = new QPushButton(bar);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    cancelButton->setText(
        theme.cancelBarButtonText.isEmpty() ? QStringLiteral("Cancel") : theme.cancelBarButtonText);
    cancelButton->setFlat(true);
    cancelButton->setCursor(Qt::PointingHandCursor);
    cancelButton->setStyleSheet(
        QStringLiteral("QPushButton { color: %1; font-size: 16px; border: none; }")
            .arg(colourOr(theme.navigationItemTextColor, "#FFFFFF")));
    auto* title = new QLabel(texts.title, bar);
    title->setStyleSheet(
        QStringLiteral("color: %1; font-size: 18px; font-weight: 600;").arg(barText));
    title->setAlignment(Qt::AlignCenter);
    barRow->addWidget(cancelButton);
    barRow->addWidget(title, 1);
    // An empty widget as wide as the cancel button on the other side keeps the title in the middle
    // of the bar.
    auto* balance = new QWidget(bar);
    balance->setFixedWidth(cancelButton->sizeHint().width());
    barRow->addWidget(balance);
    column->addWidget(bar);

    auto* body = new QWidget(this);
    auto* form = new QVBoxLayout(body);
    form->setContentsMargins(20, 20, 20, 34);
    form->setSpacing(12);
    auto* summary = new QWidget(body);
    summary->setObjectName(QStringLiteral("cardSheetSummary"));
    summary->setAttribute(Qt::WA_StyledBackground);
    summary->setStyleSheet(
        QStringLiteral("#cardSheetSummary { background: %1; border-radius: 12px; }")
            .arg(colourOr(theme.sectionBackgroundColor, "#0D3DA0D8")));
    auto* summaryRow = new QHBoxLayout(summary);
    summaryRow->setContentsMargins(16, 12, 16, 12);
    auto* totalTitle = new QLabel(texts.total, summary);
    totalTitle->setStyleSheet(QStringLiteral("font-size: 15px; color: #475569;"));
    totalLabel = new QLabel(summary);
    totalLabel->setObjectName(QStringLiteral("totalLabel"));
    totalLabel->setStyleSheet(QStringLiteral("font-size: 20px; font-weight: 700; color: %1;")
                                  .arg(colourOr(theme.accentColor, "#222D61")));
    // A ready-made text wins over the number. Otherwise the amount gets two decimals, so 12.5
    // reads "12.50 SAR"; with neither, the label stays empty.
    if (!texts.totalAmount.isEmpty())
        totalLabel->setText(texts.totalAmount);
    else if (settings.totalAmount)
        totalLabel->setText(
            QString::number(*settings.totalAmount, 'f', 2) + QStringLiteral(" SAR"));
    summaryRow->addWidget(totalTitle);
    summaryRow->addStretch(1);
    summaryRow->addWidget(totalLabel);
    totalLabel->setVisible(settings.displayTotalAmount);
    totalTitle->setVisible(settings.displayTotalAmount);
    form->addWidget(summary);

    brandsLabel = new QLabel(settings.paymentBrands.join(QStringLiteral("  ·  ")), body);
    brandsLabel->setObjectName(QStringLiteral("brandsLabel"));
    brandsLabel->setStyleSheet(QStringLiteral("font-size: 15px; font-weight: 600; color: %1;")
                                   .arg(colourOr(theme.accentColor, "#222D61")));
    form->addWidget(brandsLabel);

    // With no stored card to offer, no choice is built and newCardButton stays null, which
    // showChosenCard takes to mean a new card.
    if (!offered.isEmpty()) {
        auto* keptTitle = new QLabel(texts.storedCards, body);
        keptTitle->setStyleSheet(QStringLiteral("font-size: 15px; color: #475569;"));
        form->addWidget(keptTitle);
        auto* choices = new QButtonGroup(body);
        const QString choiceStyle
            = QStringLiteral("QRadioButton { font-size: 16px; min-height: 44px; spacing: 10px; }"
                             " QRadioButton::indicator { width: 22px; height: 22px; }");
        for (const StoredCard& card : std::as_const(offered)) {
            auto* choice = new QRadioButton(storedCardText(card), body);
            choice->setObjectName(QStringLiteral("storedCard"));
            choice->setStyleSheet(choiceStyle);
            choices->addButton(choice);
            storedCardButtons.append(choice);
            form->addWidget(choice);
        }
        newCardButton = new QRadioButton(texts.newCard, body);
        newCardButton->setObjectName(QStringLiteral("newCard"));
        newCardButton->setStyleSheet(choiceStyle);
        choices->addButton(newCardButton);
        form->addWidget(newCardButton);
        // Checked before the signal is connected, because newCardFields does not exist yet. The
        // direct call to showChosenCard further down applies this first choice.
        storedCardButtons.first()->setChecked(true);
        // Switching cards toggles two buttons, one off and one on, so this runs twice per change.
        // That does no harm, since showChosenCard only reads the current state.
        connect(choices, &QButtonGroup::buttonToggled, this, [this] { showChosenCard(); });
    }

    newCardFields = new QWidget(body);
    auto* fields = new QVBoxLayout(newCardFields);
    fields->setContentsMargins(0, 0, 0, 0);
    fields->setSpacing(12);
    cardNumber = field(newCardFields, QStringLiteral("cardNumber"), texts.cardNumber);
    cardHolder = field(newCardFields, QStringLiteral("cardHolder"), texts.cardHolder);
    cardExpiry = field(newCardFields, QStringLiteral("cardExpiry"), texts.cardExpiry);
    cardCvv = field(newCardFields, QStringLiteral("cardCvv"), texts.cardCvv);
    cardCvv->setEchoMode(QLineEdit::Password);
    // Room for the longest code submit accepts, which is three or four digits.
    cardCvv->setMaxLength(4);
    // Five characters hold the MM/YY form that isValidExpiry expects.
    cardExpiry->setMaxLength(5);
    // Card numbers, dates and codes read left to right in every language.
    for (QLineEdit* edit : { cardNumber.data(), cardExpiry.data(), cardCvv.data() }) {
        forceLeftToRight(edit);
        setViewTag(edit, 100); // the app's localizer keeps tag 100 fields on the left
        edit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        edit->setInputMethodHints(
            Qt::ImhDigitsOnly | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
        NumberField::install(edit);
    }
    // A name is ordinary text in the user's own script, so it gets neither the digits hint nor the
    // forced direction.
    cardHolder->setInputMethodHints(Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
    fields->addWidget(cardNumber);
    fields->addWidget(cardHolder);
    auto* pair = new QHBoxLayout;
    pair->setSpacing(12);
    pair->addWidget(cardExpiry);
    pair->addWidget(cardCvv);
    fields->addLayout(pair);

    storeCard = new QCheckBox(texts.storeCard, newCardFields);
    storeCard->setObjectName(QStringLiteral("storeCard"));
    storeCard->setStyleSheet(
        QStringLiteral("QCheckBox { font-size: 15px; min-height: 44px; spacing: 10px; }"
                       " QCheckBox::indicator { width: 22px; height: 22px; }"));
    // The box is shown only when the settings ask for a prompt; submit ignores its state in the
    // other modes.
    storeCard->setVisible(
        settings.storePaymentDetails == CheckoutSettings::StorePaymentDetails::prompt);
    fields->addWidget(storeCard);
    form->addWidget(newCardFields);
    // Hides the new-card fields when a stored card is preselected. errorLabel is created only
    // after this call, which is one reason showChosenCard tests it.
    showChosenCard();
    errorLabel = new QLabel(body);
    errorLabel->setObjectName(QStringLiteral("errorLabel"));
    errorLabel->setWordWrap(true);
    errorLabel->setStyleSheet(QStringLiteral("color: #DC2626; font-size: 14px;"));
    errorLabel->hide();
    form->addWidget(errorLabel);
    form->addStretch(1);
    payButton = new QPushButton(texts.pay, body);
    payButton->setObjectName(QStringLiteral("payButton"));
    payButton->setFixedHeight(52);
    payButton->setCursor(Qt::PointingHandCursor);
    payButton->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white;"
                                            " border: none; border-radius: 12px; font-size: 17px;"
                                            " font-weight: 600; } QPushButton:disabled {"
                                            " background: #94A3B8; }")
                                 .arg(colourOr(theme.confirmationButtonColor, "#3DA0D8")));
    form->addWidget(payButton);
    column->addWidget(body, 1);

    connect(payButton, &QPushButton::clicked, this, &CardSheetVC::submit);
    connect(cancelButton, &QPushButton::clicked, this, [this] {
        if (onCancel)
            onCancel();
    });
}

// Brings the form in line with the chosen button: the new-card fields show when there is no choice
// to make or when the new card is chosen. A message about the earlier entry is hidden, as it may
// no longer apply.
void CardSheetVC::showChosenCard()
{
    if (newCardFields)
        newCardFields->setVisible(!newCardButton || newCardButton->isChecked());
    if (errorLabel)
        errorLabel->hide();
}

// Brand "VISA", last four "1234" and expiry "12/30" read "VISA •••• 1234   12/30". The three
// values go into one arg() call, so a percent sign inside a value is not taken for a placeholder.
QString CardSheetVC::storedCardText(const StoredCard& card)
{
    // Kept left to right inside an Arabic sheet.
    return QStringLiteral("\u202A%1 \u2022\u2022\u2022\u2022 %2   %3\u202C")
        .arg(card.brand, card.lastFour, card.expiry);
}

// A checked stored card is reported at once, and the new-card fields are not looked at. Otherwise
// the typed details must pass every check before onPay is called. The sheet stays open either way;
// closing it is left to the presenter.
void CardSheetVC::submit()
{
    for (qsizetype i = 0; i < storedCardButtons.size(); ++i) {
        if (storedCardButtons.at(i) && storedCardButtons.at(i)->isChecked()) {
            errorLabel->hide();
            // Valid because the buttons were added in the order of the offered list, one for each
            // card. The new-card button is not in storedCardButtons, so choosing it lets the loop
            // run out.
            const StoredCard& card = offered.at(i);
            // A stored card without a brand goes out under the first accepted brand, or under an
            // empty one when the list is empty, since value(0) does not fail there.
            if (onPayStored)
                onPayStored(
                    card.brand.isEmpty() ? settings.paymentBrands.value(0) : card.brand, card.id);
            return;
        }
    }
    QString number = cardNumber->text();
    // Numbers are often typed in groups of four. The spaces go before the length check and are not
    // passed on.
    number.remove(u' ');
    // The tests run from left to right and stop at the first that fails. Each failure gives the
    // same message, so the user is not told which field is wrong.
    if (!isValidCardNumber(number) || cardHolder->text().trimmed().isEmpty()
        || !isValidExpiry(cardExpiry->text())
        || !QRegularExpression(QStringLiteral("^[0-9]{3,4}$")).match(cardCvv->text()).hasMatch()) {
        errorLabel->setText(settings.texts.invalidCard);
        errorLabel->show();
        return;
    }
    errorLabel->hide();
    // The brand is not worked out from the number: a new card goes out under the first accepted
    // brand, or an empty one when the list is empty.
    const QString brand = settings.paymentBrands.value(0);
    // The choice counts only where the sheet asked it; "always" keeps every card.
    const bool keep = settings.storePaymentDetails == CheckoutSettings::StorePaymentDetails::always
        || (settings.storePaymentDetails == CheckoutSettings::StorePaymentDetails::prompt
            && storeCard->isChecked());
    if (onPay)
        onPay(brand,
            CardDetails {
                number, cardHolder->text().trimmed(), cardExpiry->text(), cardCvv->text(), keep });
}

// Blocks only the pay button; the fields and Cancel stay usable. Before the view has loaded there
// is no button, and the call is not remembered.
void CardSheetVC::setSubmitting(bool submitting)
{
    if (payButton)
        payButton->setEnabled(!submitting);
}

// The Luhn check: from the right, every second digit is doubled and the sum must be a multiple of
// ten. In 100000000008 the 8 counts as it is and the leading 1 is doubled, giving 8 + 2 = 10,
// which passes; ending in 7 it gives 9 and fails. It catches typing slips and does not show that
// the card exists. Spaces must be removed beforehand.
bool CardSheetVC::isValidCardNumber(const QString& number)
{
    if (number.size() < 12 || number.size() > 19)
        return false;
    int sum = 0;
    bool twice = false;
    for (qsizetype i = number.size() - 1; i >= 0; --i) {
        const QChar c = number.at(i);
        // Compared with ASCII digits on purpose: the subtraction below would give wrong values for
        // the digits of other scripts.
        if (c < u'0' || c > u'9')
            return false;
        int digit = c.unicode() - u'0';
        if (twice) {
            digit *= 2;
            // Taking 9 away equals adding the two digits of the product: 7 doubled is 14, and both
            // 1 + 4 and 14 - 9 give 5.
            if (digit > 9)
                digit -= 9;
        }
        sum += digit;
        twice = !twice;
    }
    return sum % 10 == 0;
}

// Accepts MM/YY from the current month on, by the machine's local date. The pattern refuses months
// such as 00 and 13, and the year is read as 20YY. In June 2030, "06/30" still passes because a
// card is good through its month, while "05/30" fails.
bool CardSheetVC::isValidExpiry(const QString& expiry)
{
    static const QRegularExpression pattern(QStringLiteral("^(0[1-9]|1[0-2])/([0-9]{2})$"));
    const QRegularExpressionMatch match = pattern.match(expiry);
    if (!match.hasMatch())
        return false;
    const QDate today = QDate::currentDate();
    const int year = 2000 + match.captured(2).toInt();
    const int month = match.captured(1).toInt();
    return year > today.year() || (year == today.year() && month >= today.month());
}

// Empties the text but leaves the chosen button and the store box alone. The pointers are null if
// the view never loaded, hence the test.
void CardSheetVC::clearCard()
{
    for (QLineEdit* edit :
        { cardNumber.data(), cardHolder.data(), cardExpiry.data(), cardCvv.data() }) {
        if (edit)
            edit->clear();
    }
}

void CardSheetVC::viewDidDisappear(bool animated)
{
    ViewController::viewDidDisappear(animated);
    // A sheet that is hidden but kept in memory must not go on holding the number and code; shown
    // again, it starts with empty fields.
    clearCard();
}
