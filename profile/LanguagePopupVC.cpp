/*
 * Shows a card with two language choices and applies the one that is tapped. A tap on a language
 * name is turned into a tap on its check box, so both ways lead through didTap() to
 * applyLanguage(). The current language is judged by the layout direction: right to left means
 * Arabic, left to right English.
 */
#include "profile/LanguagePopupVC.h"

#include "app/LanguageManager.h"
#include "ui/AppFont.h"
#include "ui/CricleCheckBox.h"
#include "ui/KVXCheckBoxGroup.h"
#include "ui/Localization.h"
#include "ui/RightToLeft.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

LanguagePopupVC::LanguagePopupVC()
    : radioGroup(KVXCheckBoxGroup::create())
{
    setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
    setModalTransitionStyle(ModalTransitionStyle::CoverVertical);
}

void LanguagePopupVC::viewDidLoad()
{
    BasePopupVC::viewDidLoad();
    QWidget* root = view();
    cardView = new QWidget(root);
    cardView->setObjectName(QStringLiteral("languageCard"));
    cardView->setAttribute(Qt::WA_StyledBackground);
    // Mouse events that the card does not handle stop here and do not travel on to the root view.
    cardView->setAttribute(Qt::WA_NoMousePropagation);
    cardView->setStyleSheet(
        QStringLiteral("#languageCard { background: white; border-radius: 20px; }"));
    auto* column = new QVBoxLayout(cardView);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(20);
    auto addChoice = [&](QPointer<CricleCheckBox>& box, QPointer<QLabel>& label) {
        auto* row = new QHBoxLayout;
        row->setSpacing(12);
        box = new CricleCheckBox(cardView);
        box->setFixedSize(26, 26);
        label = new QLabel(cardView);
        row->addWidget(box);
        row->addWidget(label, 1);
        column->addLayout(row);
    };
    addChoice(arabicCircleCheckBox, ArabicLanguageLabel);
    addChoice(englishCircleCheckBox, englishLanguageLabel);

    auto* layout = new QVBoxLayout(root);
    layout->setContentsMargins(32, 0, 32, 0);
    layout->addStretch(1);
    layout->addWidget(cardView);
    layout->addStretch(1);

    arabicCircleCheckBox->delegate = this;
    englishCircleCheckBox->delegate = this;
    ArabicLanguageLabel->setText(QString::fromUtf8("اللغة العربية"));
    englishLanguageLabel->setText(QStringLiteral("English"));
    radioGroup->addCheckBoxToGroup(englishCircleCheckBox);
    radioGroup->addCheckBoxToGroup(arabicCircleCheckBox);
    const bool rtl = isRightToLeftLayout();
    // Exactly one box starts on, as the two values are opposites.
    englishCircleCheckBox->setOn(!rtl, false, false);
    arabicCircleCheckBox->setOn(rtl, false, false);
    ArabicLanguageLabel->setFont(AppFont::font(AppFont::Weight::medium, 18));
    englishLanguageLabel->setFont(AppFont::font(AppFont::Weight::medium, 18));
    for (QLabel* label : { ArabicLanguageLabel.data(), englishLanguageLabel.data() }) {
        label->setCursor(Qt::PointingHandCursor);
        label->installEventFilter(this);
    }
}

// Makes the two names work like buttons: a left press is remembered, and the release counts as a
// tap only on the same label and inside its bounds. Both events are consumed; other events and
// other objects go to the base class.
bool LanguagePopupVC::eventFilter(QObject* watched, QEvent* event)
{
    auto* label = qobject_cast<QLabel*>(watched);
    const bool isName = label && (label == ArabicLanguageLabel || label == englishLanguageLabel);
    if (!isName
        || (event->type() != QEvent::MouseButtonPress
            && event->type() != QEvent::MouseButtonRelease))
        return BasePopupVC::eventFilter(watched, event);
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    if (event->type() == QEvent::MouseButtonPress) {
        pressedLabel = label;
        return true;
    }
    // Qt sends the release to the widget that was pressed, even if the pointer has moved away, so
    // the position must be checked to let the user cancel by dragging off.
    const bool tapped
        = pressedLabel == label && label->rect().contains(mouse->position().toPoint());
    pressedLabel.clear();
    if (tapped) {
        CricleCheckBox* box
            = label == ArabicLanguageLabel ? arabicCircleCheckBox : englishCircleCheckBox;
        // As a tap on the box itself: the group turns it on, then the choice applies.
        if (box)
            box->handleTapCheckBox();
    }
    return true;
}

void LanguagePopupVC::didTap(KVXCheckBox* checkBox)
{
    applyLanguage(checkBox);
}

void LanguagePopupVC::applyLanguage(KVXCheckBox* tapped)
{
    // A box that is off after the tap is not a choice.
    if (!tapped || !tapped->on())
        return;
    // With two boxes, one that is not the Arabic box means English.
    const bool arabic = tapped == arabicCircleCheckBox.data();
    // Choosing the language in use changes nothing: in a right-to-left layout a tap on Arabic
    // compares true with true and returns.
    if (arabic == isRightToLeftLayout())
        return;
    // Stores the code first, turns the direction of every view, reconfigures the
    // keyboard toolbar and rebuilds the home root, which releases this popup.
    LanguageManager::changeLanguage(arabic ? QStringLiteral("ar") : QStringLiteral("en"));
}
