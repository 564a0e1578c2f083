/*
 * Builds a card for typing a price offer and filters what may be typed. An insertion is first
 * judged by shouldChangeCharacters, which the text field calls through its shouldChange closure;
 * once accepted, textEdited leads to didChangeText, which normalizes the text. When editing ends
 * the field's text goes to didEndEditing, and the send button ends editing before it calls
 * didTapOnSubmitOffer, so the host has the amount before it hears of the send.
 */
#include "prebook/AddOfferView.h"

#include "platform/uikit/NumberField.h"
#include "prebook/OfferTextField.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/Localization.h"
#include "ui/ViewStyle.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

AddOfferView::AddOfferView(QWidget* parent)
    : QWidget(parent)
{
    // The content view fills the view and sets its height.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    contentView = new QWidget(this);
    outer->addWidget(contentView);
    contentView->setObjectName(QStringLiteral("addOfferContent"));
    ViewStyle::of(contentView)->setBackgroundColor(AppColors::white());
    ViewStyle::of(contentView)->setCornerRadius(12);
    // The view paints no background of its own, so what lies behind shows around the content
    // view's rounded corners.
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);

    auto* layout = new QVBoxLayout(contentView);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->setSpacing(10);

    titleLabel = new QLabel(L(QStringLiteral("enter_your_offer")), contentView);
    titleLabel->setFont(AppFont::font(AppFont::Weight::bold, 18));
    hintLabel = new QLabel(contentView);
    hintLabel->setFont(AppFont::font(AppFont::Weight::regular, 16));
    hintLabel->setWordWrap(true);
    hintLabel->setStyleSheet(QStringLiteral("color: #6B7280;"));

    offerTextField = new OfferTextField(contentView);
    offerTextField->setPlaceholderText(L(QStringLiteral("enter_your_offer")));
    // This only suggests a keyboard to the input method and blocks nothing; the limit on the text
    // comes from shouldChange below.
    offerTextField->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    offerTextField->setFont(AppFont::font(AppFont::Weight::regular, 16));
    offerTextField->setMinimumHeight(46);
    offerTextField->setStyleSheet(QStringLiteral(
        "QLineEdit { border: 1px solid #D1D5DB; border-radius: 8px; padding: 0 10px; }"));
    offerTextField->shouldChange = &AddOfferView::shouldChangeCharacters;

    addOfferButton = new QPushButton(L(QStringLiteral("send_offer")), contentView);
    addOfferButton->setFont(
        AppFont::font(AppFont::Weight::regular, 13, AppFont::Family::alexandria));
    addOfferButton->setMinimumHeight(44);
    addOfferButton->setCursor(Qt::PointingHandCursor);
    addOfferButton->setStyleSheet(QStringLiteral(
        "QPushButton { background: #3DA0D8; color: white; border: none; border-radius: 22px; }"));

    layout->addWidget(titleLabel);
    layout->addWidget(hintLabel);
    layout->addWidget(offerTextField);
    layout->addWidget(addOfferButton);

    connect(offerTextField, &QLineEdit::textEdited, this, [this] { didChangeText(); });
    NumberField::install(offerTextField);
    connect(offerTextField, &OfferTextField::editingEnded, this, [this](const QString& text) {
        if (didEndEditing)
            didEndEditing(text);
    });
    connect(addOfferButton, &QPushButton::clicked, this, [this] { didTapOnSend(); });
}

// Judges the text as it would be after the edit, not the inserted part alone: up to seven digits,
// then optionally a point and up to two more. With "12.5", adding "0" at 4 gives "12.50" and
// passes; a further "5" gives "12.505" and is refused. A range outside the text is refused as
// well.
bool AddOfferView::shouldChangeCharacters(
    const QString& text, int from, int length, const QString& inserted)
{
    if (inserted.isEmpty())
        return true;
    if (from < 0 || length < 0 || from + length > text.size())
        return false;
    // \d takes any decimal digit, so Arabic-Indic digits pass and are made ASCII after.
    static const QRegularExpression amount(
        QRegularExpression::anchoredPattern(QStringLiteral("\\d{0,7}(\\.\\d{0,2})?")),
        QRegularExpression::UseUnicodePropertiesOption);
    QString after = text;
    after.replace(from, length, inserted);
    return amount.match(after).hasMatch();
}

void AddOfferView::didChangeText()
{
    NumberField::normalize(offerTextField);
}

// A button that takes the focus when clicked has already ended the editing, and endEditing then
// does nothing. It matters when the focus is still in the field: without it the host would be
// asked to submit before it was given the final text.
void AddOfferView::didTapOnSend()
{
    offerTextField->endEditing();
    if (didTapOnSubmitOffer)
        didTapOnSubmitOffer();
}
