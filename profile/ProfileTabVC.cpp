/*
 * Shows the signed-in user above a menu of account actions, and carries out the mode switch,
 * logout and account deletion. Loading builds the widgets first and then fills them from the
 * shared user data; two notifications repeat that filling when the data or the photo changes.
 * Logout and deletion share one path: a confirmation, a request, and a common finish that ends the
 * session and returns to the login screen. The menu sits inside a scrolling page, so its height is
 * set to its content's height and followed while the screen is visible.
 */
#include "profile/ProfileTabVC.h"

#include "app/Coordinator.h"
#include "app/Helper.h"
#include "app/core/AnalyticsManager.h"
#include "app/core/AppNotificationNames.h"
#include "auth/core/AppUser.h"
#include "maps/core/LocationManagerHelper.h"
#include "net/EnvelopeResult.h"
#include "net/KeychainService.h"
#include "net/UserRoutes.h"
#include "platform/Dispatch.h"
#include "platform/LocationBackend.h"
#include "platform/LocationManager.h"
#include "platform/NotificationCenter.h"
#include "platform/uikit/ImageAssets.h"
#include "profile/MenuTableView.h"
#include "profile/MoreItemTableViewCell.h"
#include "profile/UserTypeModeView.h"
#include "rides/core/TripManager.h"
#include "ui/Alerts.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/ElidedLabel.h"
#include "ui/ImageView.h"
#include "ui/Localization.h"
#include "ui/RightToLeft.h"
#include "ui/TapAction.h"
#include "ui/TitleHeaderView.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QUrl>
#include <QVBoxLayout>

// The menu is chosen for the user at construction and stays fixed; a user who needs other rows
// needs a new screen.
ProfileTabVC::ProfileTabVC(const QColor& statusColor)
    : BaseVCWithoutBackgroundColor(statusColor)
    , items(ProfileTabItemTypes::itemsForCurrentUser())
{
    setTitle(L(QStringLiteral("profile_tab")));
}

ProfileTabVC::~ProfileTabVC()
{
    // The notification handlers capture a plain this, so they must be gone before the object is.
    NotificationCenter::shared().removeObserver(this);
}

void ProfileTabVC::viewDidLoad()
{
    BaseVCWithoutBackgroundColor::viewDidLoad();
    QPalette palette = view()->palette();
    palette.setColor(QPalette::Window, AppColors::background());
    view()->setPalette(palette);
    view()->setAutoFillBackground(true);
    // The widgets must exist before the next two calls, which write to the labels and the photo
    // without checking for null.
    setupTableView();
    showUserInfo();
    showUserPhoto();
    // Both subscriptions last until destruction rather than until the screen disappears, so a
    // change made on another screen is already shown on return.
    NotificationCenter::shared().addObserver(this, AppNotificationNames::profileImageUpdate,
        [this](const Notification&) { showUserPhoto(); });
    NotificationCenter::shared().addObserver(this, AppNotificationNames::profileDataUpdate,
        [this](const Notification&) { showUserInfo(); });
    setTitle(L(QStringLiteral("profile_tab")));
    QPointer<ProfileTabVC> self(this);
    addTapAction(userTypeView, [self] {
        if (self)
            self->switchMode();
    });
}

void ProfileTabVC::setupTableView()
{
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    auto* page = new QWidget;
    scroll->setWidget(page);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(16);

    // The header: photo, name and phone, then the mode switch.
    auto* header = new QHBoxLayout;
    header->setSpacing(14);
    personalImageView = new ImageView(page);
    personalImageView->setFixedSize(72, 72);
    personalImageView->setContentMode(ImageView::ContentMode::ScaleAspectFill);
    header->addWidget(personalImageView);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    userNameLabel = new ElidedLabel(page);
    userNameLabel->setFont(AppFont::font(AppFont::Weight::bold, 18));
    userPhoneLabel = new QLabel(page);
    userPhoneLabel->setTextFormat(Qt::PlainText);
    userPhoneLabel->setFont(AppFont::font(AppFont::Weight::regular, 15));
    // A phone number reads left to right in either language.
    userPhoneLabel->setLayoutDirection(Qt::LeftToRight);
    texts->addStretch(1);
    texts->addWidget(userNameLabel);
    // The label's direction is forced to left to right, so its alignment no longer mirrors with
    // the screen. A right-to-left layout therefore asks for the absolute right edge, which keeps
    // the number on the same side as the name.
    userPhoneLabel->setAlignment(
        isRightToLeftLayout() ? (Qt::AlignRight | Qt::AlignAbsolute) : Qt::AlignLeft);
    texts->addWidget(userPhoneLabel);
    guideProfileButton = new QPushButton(L(QStringLiteral("tour_guide_profile")), page);
    guideProfileButton->setFlat(true);
    guideProfileButton->setCursor(Qt::PointingHandCursor);
    guideProfileButton->setFont(AppFont::font(AppFont::Weight::medium, 15));
    guideProfileButton->setStyleSheet(
        QStringLiteral("QPushButton { color: %1; border: none; padding: 0; }")
            .arg(AppColors::main().name()));
    guideProfileButton->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    // Stays hidden until showUserInfo finds a user marked as a tourism expert.
    guideProfileButton->hide();
    connect(guideProfileButton, &QPushButton::clicked, this,
        [this] { Coordinator::openTourGuideProfile(navigationController()); });
    texts->addWidget(guideProfileButton, 0, Qt::AlignLeading);
    texts->addStretch(1);
    header->addLayout(texts, 1);
    column->addLayout(header);
    userTypeView = new UserTypeModeView(page);
    column->addWidget(userTypeView);

    tableView = MenuTableView::inCard(page, column, QStringLiteral("personal_account"));
    column->addStretch(1);

    // Rows are added in the order of the list, so a row number is also an index into items.
    // didSelectItem depends on this.
    for (ProfileTabItemType item : items) {
        auto* cell = new MoreItemTableViewCell;
        cell->nameLabel->setText(L(ProfileTabItemTypes::title(item)));
        cell->setIcon(ProfileTabItemTypes::icon(item));
        cell->switchButton->hide();
        tableView->addRow(cell);
    }
    // The height signal is not connected until the screen appears, so the first height is applied
    // by hand.
    contentSizeChanged(tableView->contentSize());
    connect(tableView, &QListWidget::clicked, this,
        [this](const QModelIndex& index) { didSelectItem(index.row()); });
}

void ProfileTabVC::showUserInfo()
{
    const std::optional<UserModel>& user = AppUser::shared().userData();
    userNameLabel->setText(user ? user->name.value_or(QString()) : QString());
    // The two parts are joined by one space: a key of +1 and a number of 555 give "+1 555". A part
    // that is absent counts as empty text, and with no user the label is cleared.
    userPhoneLabel->setText(user ? user->phoneKey.value_or(QString()) + QLatin1Char(' ')
                + user->phoneNumber.value_or(QString())
                                 : QString());
    guideProfileButton->setVisible(user && user->isTourismExpert.value_or(false));
}

// A missing user, a missing address and an empty address all lead to the bundled placeholder. With
// a real address, the placeholder's name goes along with the request for the image.
void ProfileTabVC::showUserPhoto()
{
    const std::optional<UserModel>& user = AppUser::shared().userData();
    const QString placeholder = QStringLiteral("img_default_user");
    if (user && user->profilePhoto && !user->profilePhoto->isEmpty())
        personalImageView->setImage(QUrl(*user->profilePhoto), placeholder);
    else
        personalImageView->setImage(ImageAssets::image(placeholder, QSize(72, 72)));
}

// Deletion and logout ask for confirmation here; the other items are left to the coordinator. A
// row outside the list, such as -1 from an invalid index, is ignored.
void ProfileTabVC::didSelectItem(int row)
{
    if (row < 0 || row >= items.size())
        return;
    switch (items.at(row)) {
    case ProfileTabItemType::delete_account:
        confirmDeleteAccount();
        return;
    case ProfileTabItemType::logout:
        confirmLogout();
        return;
    default:
        Coordinator::routeProfileTabItem(items.at(row), navigationController());
        return;
    }
}

// A captain with a running trip is refused, and a passenger must first pass the location check.
// The type is optional: an empty one equals neither captain nor passenger, so it takes the middle
// branch and switches at once.
void ProfileTabVC::switchMode()
{
    const std::optional<UserType> type = AppUser::shared().userType();
    if (type == UserType::captain && TripManager::shared().hasRunningTrip) {
        showAlert(this, L(QStringLiteral("alert")),
            L(QStringLiteral("You_can_not_switch_account_trip_started_trip")));
        return;
    }
    if (type != UserType::passenger) {
        Coordinator::switchUserMode();
        return;
    }
    checkLocationPermissionAndSwitch();
}

// Restricted and denied are the two answers that stop the switch. Other statuses, including one
// where the user has not decided yet, let it go ahead.
void ProfileTabVC::checkLocationPermissionAndSwitch()
{
    const int status = LocationManagerHelper::shared().locationManager->authorizationStatus();
    if (status != LocationBackend::restricted && status != LocationBackend::denied) {
        Coordinator::switchUserMode();
        return;
    }
    QPointer<ProfileTabVC> self(this);
    Dispatch::main(
        [self] {
            if (!self)
                return;
            showLocalizedAlert(self, QStringLiteral("location_permission_title"),
                QStringLiteral("location_permission_message"), QStringLiteral("enable_action"),
                QStringLiteral("cancel_action"), [](bool enable) {
                    // Accepting opens the settings but does not switch the mode; the user has to
                    // come back and tap the switch again.
                    if (enable)
                        Helper::openAppSettings();
                });
        },
        this);
}

void ProfileTabVC::confirmLogout()
{
    // The screen may be destroyed before the queued block runs, or while the alert waits for an
    // answer. The guarded pointer turns null in that case, so it is tested at both points.
    QPointer<ProfileTabVC> self(this);
    Dispatch::main(
        [self] {
            if (!self)
                return;
            showLocalizedAlert(self, QStringLiteral("logout"),
                QStringLiteral("logout_confirmation"), QStringLiteral("Confirm"),
                QStringLiteral("cancel"), [self](bool confirmed) {
                    if (self && confirmed)
                        self->sendAccountRequest(false);
                });
        },
        this);
}

void ProfileTabVC::confirmDeleteAccount()
{
    QPointer<ProfileTabVC> self(this);
    Dispatch::main(
        [self] {
            if (!self)
                return;
            showLocalizedAlert(self, QStringLiteral("delete_account"),
                QStringLiteral("delete_account_confirmation"), QStringLiteral("Confirm"),
                QStringLiteral("cancel"), [self](bool confirmed) {
                    // The flag passed on is the one difference from logout: true selects the
                    // deletion request and its stricter reading of the answer.
                    if (self && confirmed)
                        self->sendAccountRequest(true);
                });
        },
        this);
}

// Sends either request and sorts the replies. For a deletion, an answer of false reports an error
// and keeps the session. For a logout, false still counts as an answer and the session ends. A
// reply without a readable boolean goes on as hasModel false, which just removes the loader.
void ProfileTabVC::sendAccountRequest(bool deletion)
{
    showLoader();
    requestResult<bool>(
        deletion ? UserRoutes::DeleteAccount() : UserRoutes::Logout(), this,
        [this, deletion](const AnyModel& model) {
            const std::optional<bool> answer = model.as<bool>();
            // An empty optional does not equal false, so an unreadable reply does not enter this
            // branch.
            if (deletion && answer == false) {
                // The server kept the account: the session stays.
                dismissLoader();
                showErrorWithMessage(
                    CustomAPIError(CustomAPIError::operationNotCompleted).message());
                return;
            }
            didFinishAccountRequest(deletion, answer.has_value());
        },
        [this](ErrorType, const std::optional<QString>& message) {
            dismissLoader();
            showErrorWithMessage(message.value_or(QString()));
        });
}

void ProfileTabVC::didFinishAccountRequest(bool deletion, bool hasModel)
{
    dismissLoader();
    if (!hasModel)
        return;
    // The event is tracked before the logout, so its properties are gathered while the user is
    // still signed in.
    AnalyticsManager::track(
        deletion ? AnalyticsEvent::userDeleteAccount : AnalyticsEvent::userLoggedOut,
        AnalyticsManager::eventProperties(AnalyticsManager::userProperties()));
    // The deleted account's password must not outlive it on this device.
    if (deletion)
        KeychainService::deleteBiometricCredentials();
    // The session is cleared before the login screen becomes the root, so that screen starts
    // without a signed-in user.
    AppUser::shared().logout();
    Coordinator::setLoginRoot();
}

void ProfileTabVC::viewWillAppear(bool animated)
{
    BaseVCWithoutBackgroundColor::viewWillAppear(animated);
    observeTableHeight(true);
}

void ProfileTabVC::viewWillDisappear(bool animated)
{
    BaseVCWithoutBackgroundColor::viewWillDisappear(animated);
    observeTableHeight(false);
}

// The flag keeps connections and disconnections in pairs. Without it, two appearances in a row
// would connect the slot twice, and each size change would then be handled twice.
void ProfileTabVC::observeTableHeight(bool observe)
{
    if (!tableView)
        return;
    if (observe && !isObserving) {
        connect(
            tableView, &MenuTableView::contentSizeChanged, this, &ProfileTabVC::contentSizeChanged);
        isObserving = true;
    } else if (!observe && isObserving) {
        disconnect(
            tableView, &MenuTableView::contentSizeChanged, this, &ProfileTabVC::contentSizeChanged);
        isObserving = false;
    }
}

// Fixes the table at its content's height, so that the page scrolls and not the table. A height of
// 0 or 1 is taken as not laid out yet and leaves the previous height: after 240, a report of 1
// keeps 240.
void ProfileTabVC::contentSizeChanged(const QSize& size)
{
    if (size.height() <= 1)
        return;
    tableViewHeightConstraint = size.height();
    tableView->setFixedHeight(size.height());
}
