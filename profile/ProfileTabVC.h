#pragma once

#include "app/BaseVCWithoutBackgroundColor.h"
#include "profile/core/ProfileTabItemType.h"

#include <QList>
#include <QPointer>

class ImageView;
class MenuTableView;
class QLabel;
class QPushButton;
class UserTypeModeView;
struct Notification;

// The profile tab: who is signed in, the mode switch, and the account menu whose last
// rows delete the account and log out.
class ProfileTabVC : public BaseVCWithoutBackgroundColor {
    Q_OBJECT
public:
    explicit ProfileTabVC(const QColor& statusColor);
    ~ProfileTabVC() override;

    QPointer<MenuTableView> tableView;
    QPointer<QLabel> userNameLabel;
    QPointer<QLabel> userPhoneLabel;
    QPointer<ImageView> personalImageView;
    // Shown to a tour guide: opens his own guide profile.
    QPointer<QPushButton> guideProfileButton;
    QPointer<UserTypeModeView> userTypeView;
    int tableViewHeightConstraint = 0;
    const QList<ProfileTabItemType> items;
    bool isObserving = false;

    void didSelectItem(int row);
    void showUserInfo();
    void showUserPhoto();
    void switchMode();
    void confirmLogout();
    void confirmDeleteAccount();

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void setupTableView();
    void checkLocationPermissionAndSwitch();
    void sendAccountRequest(bool deletion);
    void didFinishAccountRequest(bool deletion, bool hasModel);
    void observeTableHeight(bool observe);
    void contentSizeChanged(const QSize& size);
};
