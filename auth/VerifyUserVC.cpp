/*
 * Shows the verification rows and carries events between them, the code popup and the presenter. A
 * tapped row is turned into its index for the presenter, which calls back to open the popup or the
 * upload screen. The code typed in the popup returns with its item type, and that type selects the
 * request. Rows and presenter items are matched by position throughout.
 */
#include "auth/VerifyUserVC.h"

#include "auth/AuthViews.h"
#include "auth/ConfirmationCodePopupVC.h"
#include "auth/UploadIdentityVC.h"
#include "auth/VerifyTableViewCell.h"
#include "auth/VerifyUserPresenter.h"
#include "auth/core/AppUser.h"
#include "net/UserRoutes.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/Navigator.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/Localization.h"
#include "ui/TitleHeaderView.h"

#include <QLabel>
#include <QVBoxLayout>

VerifyUserVC::VerifyUserVC(const QString& titleKey, const QColor& statusColor)
    : ViewControllerWithTitle(titleKey, statusColor)
{
}

void VerifyUserVC::viewDidLoad()
{
    ViewControllerWithTitle::viewDidLoad();
    // Created before the rows, since the loop below takes their number from its items.
    presenter = new VerifyUserPresenter(this);
    QWidget* root = view();
    auto* outer = new QVBoxLayout(root);
    outer->setContentsMargins(16, 16, 16, 16);
    tableView = new QWidget(root);
    tableView->setObjectName(QStringLiteral("tableView"));
    // Lets the plain widget paint the style sheet's background. The #tableView selector limits the
    // white rounded card to this widget and spares its children.
    tableView->setAttribute(Qt::WA_StyledBackground);
    tableView->setStyleSheet(
        QStringLiteral("#tableView { background: white; border-radius: 10px; }"));
    outer->addWidget(tableView);
    // Takes the leftover height, so the card stays at the top. With three items it is 60 + 3 * 60
    // + 8 = 248 pixels tall.
    outer->addStretch(1);
    auto* list = new QVBoxLayout(tableView);
    list->setContentsMargins(0, 0, 0, 8);
    list->setSpacing(0);
    header = new TitleHeaderView(tableView);
    header->setFixedHeight(60);
    header->sectionNameLabel->setText(L(screenTitle));
    list->addWidget(header);
    for (int i = 0; i < presenter->items.size(); ++i) {
        auto* row = new VerifyTableViewCell(tableView);
        row->setObjectName(QStringLiteral("verifyRow%1").arg(i));
        list->addWidget(row);
        rows.append(row);
    }
    // The rows have neither content nor a delegate until this call.
    reloadRows();
}

void VerifyUserVC::reloadRows()
{
    // Before the view has loaded, rows is empty and the first test ends the loop before the null
    // presenter is read.
    for (int i = 0; i < rows.size() && i < presenter->items.size(); ++i) {
        if (!rows.at(i))
            continue;
        rows.at(i)->fill(presenter->items.at(i));
        rows.at(i)->delegate = this;
    }
}

void VerifyUserVC::didTapVerify(VerifyTableViewCell* cell)
{
    // The cell's position is the item's index. A cell that is not in rows leads to no request.
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.at(i) == cell) {
            presenter->didSelectItem(i);
            return;
        }
    }
}

void VerifyUserVC::presentCodePopup(VerifyUserItemType type)
{
    auto* popup = new ConfirmationCodePopupVC(type);
    // Set before presenting, so that the entered code can come back to didEnterCode().
    popup->delegate = this;
    popup->setModalTransitionStyle(ModalTransitionStyle::CoverVertical);
    popup->setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
    present(popup, true);
}

void VerifyUserVC::openUploadIdentity()
{
    navigator().push(new UploadIdentityVC(QStringLiteral("identity"), AppColors::main()));
}

void VerifyUserVC::didEnterCode(const QString& code, VerifyUserItemType type)
{
    // The popup closes before the request is sent. A rejected code therefore shows its error over
    // the list, and the popup is not reopened by the failure.
    if (presentedViewController())
        presentedViewController()->dismiss(true);
    switch (type) {
    case VerifyUserItemType::email:
        presenter->sendVerification(UserRoutes::verifyEmail(code));
        break;
    case VerifyUserItemType::phone: {
        // The code is checked against the number the current user has at this moment; without a
        // user or a number nothing is sent.
        const std::optional<UserModel>& user = AppUser::shared().userData();
        if (user && user->phoneNumber)
            presenter->sendVerification(UserRoutes::verify(*user->phoneNumber, code));
        break;
    }
    // Identity has no code to check; the case keeps the switch complete.
    case VerifyUserItemType::identity:
        break;
    }
}

void VerifyUserVC::didSelectVerificationMethod(VerificationMethodType method)
{
    // Requests a fresh code by the chosen method. On success the presenter calls
    // presentCodePopup() again.
    presenter->sendPhoneCode(method);
}
