#pragma once

#include "platform/CheckoutSettings.h"
#include "platform/PaymentProvider.h"
#include "platform/uikit/ViewController.h"

#include <QPointer>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The gateway's card sheet in the checkout's theme: the brands, the total, the card
// fields, the store prompt, pay and cancel. The card stays in the fields and in the
// one payment it hands on; the fields are wiped when the sheet goes.
class CardSheetVC : public ViewController {
    Q_OBJECT
public:
    // storedCards: the cards the gateway keeps for the shopper; those of the sheet's
    // brands are offered before a new card.
    explicit CardSheetVC(const CheckoutSettings& settings,
        const QList<StoredCard>& storedCards = {}, QWidget* parent = nullptr);
    ~CardSheetVC() override;

    std::function<void(const QString& brand, const CardDetails& card)> onPay;
    std::function<void(const QString& brand, const QString& cardId)> onPayStored;
    std::function<void()> onCancel;

    QPointer<QLabel> brandsLabel;
    QPointer<QLabel> totalLabel;
    QPointer<QLineEdit> cardNumber;
    QPointer<QLineEdit> cardHolder;
    QPointer<QLineEdit> cardExpiry;
    QPointer<QLineEdit> cardCvv;
    QPointer<QCheckBox> storeCard;
    // One choice per offered card, then newCardButton; none without offered cards.
    QList<QPointer<QRadioButton>> storedCardButtons;
    QPointer<QRadioButton> newCardButton;
    QPointer<QLabel> errorLabel;
    QPointer<QPushButton> payButton;
    QPointer<QPushButton> cancelButton;

    void setSubmitting(bool submitting);
    // The digits of a card number pass the Luhn check (12 to 19 digits).
    static bool isValidCardNumber(const QString& number);
    // "MM/YY" of this month or later.
    static bool isValidExpiry(const QString& expiry);
    void clearCard();

protected:
    void viewDidLoad() override;
    void viewDidDisappear(bool animated) override;

private:
    void submit();
    void showChosenCard();
    // The label of a kept card: its brand, its last four digits and its expiry.
    static QString storedCardText(const StoredCard& card);
    CheckoutSettings settings;
    QList<StoredCard> offered;
    QPointer<QWidget> newCardFields;
};
