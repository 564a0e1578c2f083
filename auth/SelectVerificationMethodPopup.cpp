/*
 * Shows a card at the bottom of the screen with one row for each verification method, and hands
 * the confirmed choice to a delegate. viewDidLoad builds the rows from methods and watches them
 * through an event filter. A release on a row leads to selectRow, which stores the method and
 * updates the check boxes; the button leads to confirmTapped. The lists rows and methods share
 * their indexes, and the selection depends on that.
 */
#include "auth/SelectVerificationMethodPopup.h"

#include "auth/SelectVerificationMethodPopupDelegate.h"
#include "platform/uikit/ImageAssets.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/CricleCheckBox.h"
#include "ui/CustomButton.h"
#include "ui/Localization.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

SelectVerificationMethodPopup::SelectVerificationMethodPopup() = default;

// The rows are built once, here, so a different list of methods must be set before the view loads.
void SelectVerificationMethodPopup::viewDidLoad()
{
    BasePopupVC::viewDidLoad();
    QWidget* root = view();
    auto* outer = new QVBoxLayout(root);
    outer->setContentsMargins(0, 0, 0, 0);
    // The stretch above the card pushes it to the bottom edge, which is why just its top corners
    // are rounded.
    outer->addStretch(1);
    cardView = new QWidget(root);
    cardView->setObjectName(QStringLiteral("cardView"));
    cardView->setAttribute(Qt::WA_StyledBackground);
    cardView->setStyleSheet(QStringLiteral("#cardView { background: white; border-top-left-radius: "
                                           "24px; border-top-right-radius: 24px; }"));
    outer->addWidget(cardView);
    auto* column = new QVBoxLayout(cardView);
    column->setContentsMargins(20, 20, 20, 28);
    column->setSpacing(12);

    headerLabel = new QLabel(L(QStringLiteral("select_verification_method")), cardView);
    headerLabel->setObjectName(QStringLiteral("sectionNameLabel"));
    headerLabel->setFont(AppFont::font(AppFont::Weight::bold, 25));
    headerLabel->setWordWrap(true);
    column->addWidget(headerLabel);

    tableView = new QWidget(cardView);
    tableView->setObjectName(QStringLiteral("tableView"));
    auto* list = new QVBoxLayout(tableView);
    list->setContentsMargins(0, 0, 0, 0);
    list->setSpacing(8);
    for (VerificationMethodType method : methods) {
        Row row;
        row.view = new QWidget(tableView);
        row.view->setObjectName(QStringLiteral("methodRow"));
        row.view->setAttribute(Qt::WA_StyledBackground);
        row.view->setStyleSheet(
            QStringLiteral("#methodRow { background: #F4F5F7; border-radius: 12px; }"));
        row.view->setMinimumHeight(64);
        // A plain QWidget has no clicked signal, so eventFilter picks up the mouse release.
        row.view->installEventFilter(this);
        auto* line = new QHBoxLayout(row.view);
        line->setContentsMargins(14, 8, 14, 8);
        line->setSpacing(12);
        row.chargeTypeImageView = new QLabel(row.view);
        row.chargeTypeImageView->setPixmap(
            ImageAssets::pixmap(VerificationMethod::iconName(method), QSize(32, 32)));
        row.chargeTypeNameLabel = new QLabel(L(VerificationMethod::titleKey(method)), row.view);
        row.chargeTypeNameLabel->setFont(AppFont::font(AppFont::Weight::medium, 16));
        row.checkBox = new CricleCheckBox(row.view);
        row.checkBox->setFixedSize(24, 24);
        // The box is display only: a press on it goes to the row beneath, so the whole row reacts
        // as one.
        row.checkBox->setAttribute(Qt::WA_TransparentForMouseEvents);
        line->addWidget(row.chargeTypeImageView);
        line->addWidget(row.chargeTypeNameLabel, 1);
        line->addWidget(row.checkBox);
        list->addWidget(row.view);
        // Appended in the order of methods, so row i shows methods.at(i).
        rows.append(row);
    }
    column->addWidget(tableView);

    selectButton = new CustomButton(L(QStringLiteral("confirm")), cardView);
    selectButton->setObjectName(QStringLiteral("selectButton"));
    selectButton->setButtonBackground(AppColors::main());
    column->addSpacing(8);
    column->addWidget(selectButton);
    connect(
        selectButton, &QPushButton::clicked, this, &SelectVerificationMethodPopup::confirmTapped);
}

bool SelectVerificationMethodPopup::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        for (int i = 0; i < rows.size(); ++i) {
            if (rows.at(i).view == watched) {
                selectRow(i);
                // True ends the handling of this release; events that match no row go on to the
                // base class.
                return true;
            }
        }
    }
    return BasePopupVC::eventFilter(watched, event);
}

void SelectVerificationMethodPopup::selectRow(int row)
{
    // An index outside the list leaves the current selection unchanged.
    if (row < 0 || row >= methods.size())
        return;
    selectedMethod = methods.at(row);
    // Sets all boxes again, which keeps the choice exclusive. With two rows, selectRow(1) turns
    // box 0 off and box 1 on.
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.at(i).checkBox)
            rows.at(i).checkBox->setOn(i == row);
    }
}

void SelectVerificationMethodPopup::confirmTapped()
{
    // Without a choice the button does nothing and the popup stays open.
    if (!selectedMethod)
        return;
    // The delegate is stored as a QObject, so the interface is found by dynamic_cast. A null or
    // destroyed object, or one without the interface, gives null, and the popup is then just
    // dismissed.
    if (auto* d = dynamic_cast<SelectVerificationMethodPopupDelegate*>(delegate.data()))
        d->didSelectVerificationMethod(*selectedMethod);
    dismiss(true);
}
