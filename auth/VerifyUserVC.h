/*
 * Declares a screen that acts as view for its presenter and as delegate for its rows and popups,
 * so that taps, codes and results all meet in one object.
 */
#pragma once

#include "app/ViewControllerWithTitle.h"
#include "auth/ConfirmationCodePopupVCDelegate.h"
#include "auth/SelectVerificationMethodPopupDelegate.h"
#include "auth/VerficationTableViewCellDelegate.h"
#include "auth/VerifyUserView.h"

#include <QList>
#include <QPointer>

class TitleHeaderView;
class VerifyTableViewCell;
class VerifyUserPresenter;

// The account verification list: e-mail, phone and identity, each verified or with
// a verify button.
class VerifyUserVC : public ViewControllerWithTitle,
                     public VerifyUserView,
                     public VerficationTableViewCellDelegate,
                     public ConfirmationCodePopupVCDelegate,
                     public SelectVerificationMethodPopupDelegate {
    Q_OBJECT
public:
    VerifyUserVC(const QString& titleKey, const QColor& statusColor);

    QPointer<QWidget> tableView;
    QPointer<TitleHeaderView> header;
    // Entry i shows presenter->items[i]. Taps are resolved by this position, so the two orders
    // must stay the same.
    QList<QPointer<VerifyTableViewCell>> rows;
    // Null until viewDidLoad() creates it. It is a child of this screen and is destroyed with it.
    QPointer<VerifyUserPresenter> presenter;

    void presentCodePopup(VerifyUserItemType type) override;
    void openUploadIdentity() override;
    void reloadRows() override;
    void didTapVerify(VerifyTableViewCell* cell) override;
    void didEnterCode(const QString& code, VerifyUserItemType type) override;
    void didSelectVerificationMethod(VerificationMethodType method) override;

protected:
    void viewDidLoad() override;
};
