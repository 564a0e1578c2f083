/*
 * Builds the phone input and judges each user edit after the line edit has made it. The last
 * accepted text is kept beside the field; textEdited compares it with the new text to find what
 * was put in, asks textFieldShouldChangeCharacters, and then either restores the old text or
 * normalizes the new one. Taps on the country group go to the delegate, which may be absent.
 */
#include "ui/PhoneView.h"

#include "platform/uikit/NumberField.h"

#include "platform/uikit/ViewTag.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/Localization.h"
#include "ui/PhoneViewDelegate.h"
#include "ui/TapAction.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
// A line edit with this tag stays left-aligned in every language.
constexpr int alwaysLeftTag = 100;
} // namespace

PhoneView::PhoneView(QWidget* parent)
    : QWidget(parent)
{
    commonInit();
}

void PhoneView::commonInit()
{
    // The parts, as the field's layout arranges them.
    contentView = new QWidget(this);
    auto* fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(contentView);
    setAutoFillBackground(false);
    contentView->setAutoFillBackground(false);

    auto* column = new QVBoxLayout(contentView);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    phoneNumberTitleLabel = new QLabel(contentView);
    phoneNumberTitleLabel->setFont(AppFont::font(AppFont::Weight::medium, 16));
    QPalette title = phoneNumberTitleLabel->palette();
    title.setColor(QPalette::WindowText, AppColors::header());
    phoneNumberTitleLabel->setPalette(title);
    column->addWidget(phoneNumberTitleLabel);

    auto* box = new QWidget(contentView);
    box->setObjectName(QStringLiteral("phoneBox"));
    box->setAttribute(Qt::WA_StyledBackground);
    // The name selector limits this style to the box; without it the child widgets would take the
    // white background and rounding as well. The radius is half the fixed height of 56, which
    // makes the ends half circles.
    box->setStyleSheet(QStringLiteral("#phoneBox { background: white; border-radius: 28px; }"));
    box->setFixedHeight(56);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(16, 0, 16, 0);
    row->setSpacing(10);
    countryCodeStackView = new QWidget(box);
    auto* group = new QHBoxLayout(countryCodeStackView);
    group->setContentsMargins(0, 0, 0, 0);
    group->setSpacing(6);
    countryImageView = new QLabel(countryCodeStackView);
    countryImageView->setFixedSize(26, 26);
    countryImageView->setAlignment(Qt::AlignCenter);
    countryCodeLLabel = new QLabel(countryCodeStackView);
    // A tag of 0 or more keeps a label out of the alignment done by MirroringLabel, so the calling
    // code stays put in right-to-left layouts.
    setViewTag(countryCodeLLabel, 1);
    countryCodeLLabel->setFont(AppFont::font(AppFont::Weight::medium, 18));
    countryCodeLLabel->setPalette(title);
    group->addWidget(countryImageView);
    group->addWidget(countryCodeLLabel);
    auto* divider = new QWidget(box);
    divider->setFixedSize(1, 28);
    divider->setAutoFillBackground(true);
    QPalette line = divider->palette();
    line.setColor(QPalette::Window, AppColors::fromHex(QStringLiteral("#E2E8F0")));
    divider->setPalette(line);
    phoneTextField = new QLineEdit(box);
    phoneTextField->setFrame(false);
    phoneTextField->setStyleSheet(QStringLiteral("background: transparent;"));
    row->addWidget(countryCodeStackView);
    row->addWidget(divider);
    row->addWidget(phoneTextField, 1);
    column->addWidget(box);

    QPointer<PhoneView> self(this);
    addTapAction(countryCodeStackView, [self]() {
        if (self)
            self->didTapOnCountryCode();
    });

    // Needs all the parts above, which it uses without checking. It also makes the signal
    // connections, so a second call would connect them twice.
    configure();
    if (QGuiApplication::layoutDirection() == Qt::RightToLeft)
        forceLeftToRight(this);
}

void PhoneView::configure()
{
    phoneNumberTitleLabel->setText(L(QStringLiteral("phone_number_title")));
    phoneTextField->setPlaceholderText(QStringLiteral("5xxxxxxxxx"));
    phoneTextField->setFont(AppFont::font(AppFont::Weight::medium, 20));
    QPalette text = phoneTextField->palette();
    text.setColor(QPalette::Text, AppColors::header());
    text.setColor(QPalette::PlaceholderText, AppColors::fromHex(QStringLiteral("#94A3B8")));
    phoneTextField->setPalette(text);
    forceLeftToRight(this);
    setViewTag(phoneTextField, alwaysLeftTag);
    phoneTextField->setAlignment(Qt::AlignAbsolute | Qt::AlignLeft | Qt::AlignVCenter);
    // This hint only guides on-screen keyboards; typed or pasted text is still judged in
    // textEdited.
    phoneTextField->setInputMethodHints(Qt::ImhDigitsOnly);
    accepted = phoneTextField->text();
    // A user's edit is reported (textEdited) before the text counts as changed, so
    // the text before the edit is still known when it is judged; texts set by the
    // host become the known text at once.
    connect(phoneTextField, &QLineEdit::textEdited, this, &PhoneView::textEdited);
    connect(phoneTextField, &QLineEdit::textChanged, this,
        [this]() { accepted = phoneTextField->text(); });
    NumberField::install(phoneTextField);
    connect(phoneTextField, &QLineEdit::editingFinished, this, [this]() {
        // editingFinished comes on Return as well as on loss of focus. After Return the field
        // still has the focus and keeps it.
        if (!phoneTextField->hasFocus())
            textFieldDidEndEditing(phoneTextField);
    });
}

void PhoneView::didTapOnCountryCode()
{
    // The cast gives null when the delegate is unset, destroyed or of another type, and the tap is
    // then ignored.
    if (auto* d = dynamic_cast<PhoneViewDelegate*>(delegate.data()))
        d->phoneViewDidTapCountryCode();
}

void PhoneView::didChangeTextWithField()
{
    if (!phoneTextField)
        return;
    NumberField::normalize(phoneTextField);
    // Stores the normalized text, so the next edit is compared with what the field really holds.
    accepted = phoneTextField->text();
}

bool PhoneView::textFieldShouldChangeCharacters(
    QLineEdit* field, int position, int length, const QString& replacement) const
{
    Q_UNUSED(position);
    Q_UNUSED(length);
    if (!phoneTextField || field != phoneTextField)
        return true;
    for (QChar c : replacement) {
        // isDigit accepts digits of other scripts too; they have to pass here so that
        // didChangeTextWithField can normalize them afterwards. An empty replacement, as in a
        // deletion, never enters the loop.
        if (!c.isDigit())
            return false;
    }
    return true;
}

bool PhoneView::textFieldShouldReturn(QLineEdit*) const
{
    return true;
}

void PhoneView::textFieldDidEndEditing(QLineEdit* field)
{
    if (field)
        field->clearFocus();
}

// A line edit tells only what the text became: the change is found again as the
// part between the common start and the common end of the old and the new text,
// asked about, and undone when refused.
void PhoneView::textEdited(const QString& text)
{
    // For example, "5123" becoming "51a23" shares the start "51" and the end "23", so the
    // replacement is "a" and no old characters were replaced. The "a" is refused, the text returns
    // to "5123" and the cursor goes to 2.
    const QString& old = accepted;
    int prefix = 0;
    const int shorter = qMin(old.size(), text.size());
    while (prefix < shorter && old.at(prefix) == text.at(prefix))
        ++prefix;
    int suffix = 0;
    // The end may not reach into the common start. From "55" to "555" the start already covers
    // both old digits, so the suffix stays 0 and the replacement is "5"; without this limit the
    // same digits would count twice and the length would turn negative.
    while (suffix < shorter - prefix
        && old.at(old.size() - 1 - suffix) == text.at(text.size() - 1 - suffix))
        ++suffix;
    const QString replacement = text.mid(prefix, text.size() - prefix - suffix);
    const int replaced = old.size() - prefix - suffix;
    if (!textFieldShouldChangeCharacters(phoneTextField, prefix, replaced, replacement)) {
        // setText does not emit textEdited, so restoring the old text is not judged again.
        phoneTextField->setText(old);
        // Puts the cursor after the restored characters: if "12" in "5123" was overwritten by "a",
        // prefix 1 plus 2 replaced gives 3.
        phoneTextField->setCursorPosition(prefix + replaced);
        return;
    }
    didChangeTextWithField();
}
