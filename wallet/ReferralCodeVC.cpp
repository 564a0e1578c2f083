/*
 * Shows what the user's referral points are worth, converts them into wallet money and shares an
 * invitation with the user's code. Every figure is computed from the shared user data and from the
 * referral settings copied at creation. The screen first draws what is stored, then getUserProfile
 * replaces the shared user and showPoints draws it again; a successful conversion goes through the
 * same refresh. Copying and the five share buttons use one sentence built by shareSentence.
 */
#include "wallet/ReferralCodeVC.h"

#include "app/Coordinator.h"
#include "app/core/AppConstants.h"
#include "app/core/NumberText.h"
#include "auth/core/AppUser.h"
#include "net/ReplyHandling.h"
#include "net/UserRoutes.h"
#include "net/WalletRoutes.h"
#include "platform/AppConfig.h"
#include "platform/Dispatch.h"
#include "platform/uikit/Pasteboard.h"
#include "ui/Alerts.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/CustomButton.h"
#include "ui/DashedBorderLayer.h"
#include "ui/Localization.h"
#include "ui/Toast.h"
#include "wallet/ShareHelper.h"
#include "wallet/WalletText.h"
#include "wallet/core/Transaction.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The localized format of key with each "%d" filled in turn.
QString withNumbers(const QString& key, const QList<qint64>& numbers)
{
    QString text = L(key);
    qsizetype from = 0;
    for (qint64 n : numbers) {
        // The search starts after the last inserted value, so inserted text is never scanned
        // again. With "a %d b %d", 100 and 5, the first match is at 2; if 100 is written as three
        // digits, from becomes 5 and the second match is at 8. Surplus numbers are dropped, and
        // surplus placeholders stay in the text.
        const qsizetype at = text.indexOf(QStringLiteral("%d"), from);
        if (at < 0)
            break;
        const QString value = NumberText::integer(n);
        text.replace(at, 2, value);
        from = at + value.size();
    }
    return text;
}

QLabel* makeLabel(QWidget* parent, AppFont::Weight weight, qreal size, bool wrap = false)
{
    auto* label = new QLabel(parent);
    label->setFont(AppFont::font(weight, size));
    label->setWordWrap(wrap);
    return label;
}

} // namespace

ReferralCodeVC::ReferralCodeVC(const QString& titleKey, const QColor& statusColor)
    : ViewControllerWithTitle(titleKey, statusColor)
{
    const auto& meta = AppConstants::shared().appMetaData;
    // This is a copy, so metadata that arrives later does not change the rules on an open screen.
    if (meta && meta->referralSettings && !meta->referralSettings->isEmpty())
        settings = meta->referralSettings->first();
}

double ReferralCodeVC::pointsValue(qint64 points, qint64 exchangePoint, double exchangeRate)
{
    if (exchangePoint <= 0)
        return 0;
    // The division is done on integers before the conversion to double, which drops the incomplete
    // unit. With 250 points, a unit of 100 and a rate of 5, 250 / 100 gives 2 and the value is 10;
    // the other 50 points add nothing yet.
    return exchangeRate * double(points / exchangePoint);
}

qint64 ReferralCodeVC::points() const
{
    // No stored user, or a user without a points value, counts as zero points.
    const auto& user = AppUser::shared().userData();
    return user ? user->referralPoints.value_or(0) : 0;
}

qint64 ReferralCodeVC::exchangePoint() const
{
    return settings ? settings->exchangePoint.value_or(0) : 0;
}

void ReferralCodeVC::viewDidLoad()
{
    ViewControllerWithTitle::viewDidLoad();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(12);

    dashedView = new QWidget(this);
    dashedView->setObjectName(QStringLiteral("dashedView"));
    auto* card = new QVBoxLayout(dashedView);
    card->setContentsMargins(16, 18, 16, 18);
    card->setSpacing(8);
    myPointsTitleLabel = makeLabel(dashedView, AppFont::Weight::medium, 16);
    myPointsLabel = makeLabel(dashedView, AppFont::Weight::bold, 30);
    myPointsLabel->setObjectName(QStringLiteral("myPointsLabel"));
    QPalette valueColour = myPointsLabel->palette();
    valueColour.setColor(QPalette::WindowText, AppColors::main());
    myPointsLabel->setPalette(valueColour);
    for (QLabel* label : { myPointsTitleLabel.data(), myPointsLabel.data() })
        label->setAlignment(Qt::AlignCenter);
    collectPointsButton = new CustomButton(dashedView);
    collectPointsButton->setObjectName(QStringLiteral("collectPointsButton"));
    collectPointsButton->setButtonBackground(AppColors::main());
    collectPointsButton->setFixedHeight(46);
    card->addWidget(myPointsTitleLabel);
    card->addWidget(myPointsLabel);
    card->addWidget(collectPointsButton);
    column->addWidget(dashedView);

    collectPointsTitleLabel = makeLabel(this, AppFont::Weight::semiBold, 18);
    pointsCollectionInfoLabel = makeLabel(this, AppFont::Weight::regular, 15, true);
    shareAppTitleLabel = makeLabel(this, AppFont::Weight::semiBold, 18);
    copyAppLinkLabel = makeLabel(this, AppFont::Weight::medium, 16);
    copyAppLinkLabel->setObjectName(QStringLiteral("copyAppLinkLabel"));
    QPalette linkColour = copyAppLinkLabel->palette();
    linkColour.setColor(QPalette::WindowText, AppColors::main());
    copyAppLinkLabel->setPalette(linkColour);
    shareAppOnSocialLabel = makeLabel(this, AppFont::Weight::regular, 15, true);
    column->addSpacing(6);
    column->addWidget(collectPointsTitleLabel);
    column->addWidget(pointsCollectionInfoLabel);
    column->addSpacing(6);
    column->addWidget(shareAppTitleLabel);
    column->addWidget(copyAppLinkLabel);
    column->addWidget(shareAppOnSocialLabel);

    auto* shareRow = new QHBoxLayout;
    shareRow->setSpacing(8);
    const char* names[]
        = { "share_facebook", "share_twitter", "share_whatsapp", "share_telegram", "share_more" };
    // Tags run from 1 to 5 while the array starts at 0, hence the minus one. The order of the
    // names must match what sharePlatformForTag expects for each tag.
    for (int tag = 1; tag <= 5; ++tag) {
        auto* button = new QPushButton(L(QString::fromLatin1(names[tag - 1])), this);
        button->setObjectName(QStringLiteral("share%1").arg(tag));
        button->setFixedHeight(40);
        button->setFont(AppFont::font(AppFont::Weight::medium, 12, AppFont::Family::alexandria));
        button->setStyleSheet(QStringLiteral("QPushButton { background: white; border: 1px solid "
                                             "#E5E7EB; border-radius: 10px; }"));
        // The tag is captured by value, so each button keeps its own number after the loop ends.
        connect(button, &QPushButton::clicked, this, [this, tag] { shareOnSocial(tag); });
        // The same stretch for every button gives the five equal shares of the row.
        shareRow->addWidget(button, 1);
        shareButtons.append(button);
    }
    column->addLayout(shareRow);
    column->addStretch(1);

    // The outline is drawn at the card's laid-out size.
    Dispatch::main(
        [this] {
            // This runs later, so the card is checked again in case it has been destroyed by then.
            if (dashedView)
                DashedBorderLayer::addDashedBorder(dashedView, AppColors::fromHex("#CECECE"), 10);
        },
        this);
    setupViews();
    copyAppLinkLabel->installEventFilter(this);
    copyAppLinkLabel->setCursor(Qt::PointingHandCursor);
    connect(collectPointsButton, &QPushButton::clicked, this, &ReferralCodeVC::collectPoints);
    // Asked for last, because its reply writes to the points label and the button built above.
    getUserProfile();
}

void ReferralCodeVC::setupViews()
{
    myPointsTitleLabel->setText(L(QStringLiteral("gift_value")));
    collectPointsTitleLabel->setText(L(QStringLiteral("points_collection")));
    const qint64 friends = settings ? settings->numberOfFriends.value_or(0) : 0;
    // The numbers fill the placeholders from left to right: first the points in one unit, then the
    // friends.
    pointsCollectionInfoLabel->setText(
        withNumbers(QStringLiteral("points_info_%d_%d"), { exchangePoint(), friends }));
    shareAppTitleLabel->setText(L(QStringLiteral("share_app")));
    copyAppLinkLabel->setText(L(QStringLiteral("copy_link")));
    shareAppOnSocialLabel->setText(L(QStringLiteral("share_invite_link")));
    showPoints();
}

bool ReferralCodeVC::eventFilter(QObject* watched, QEvent* event)
{
    // A QLabel has no clicked signal, so a mouse release on it stands for the tap. Returning true
    // ends the event here; all others go to the base class.
    if (watched == copyAppLinkLabel && event->type() == QEvent::MouseButtonRelease) {
        copyAppLink();
        return true;
    }
    return ViewControllerWithTitle::eventFilter(watched, event);
}

void ReferralCodeVC::showPoints()
{
    // Without settings or a rate the value shown is 0.
    const double rate = settings ? settings->exchangeRate.value_or(0) : 0;
    myPointsLabel->setText(WalletText::amount(
        QStringLiteral("%0.2f_SAR"), pointsValue(points(), exchangePoint(), rate)));
    // With at least one point the button carries the count, in the plural form for that number;
    // with none it shows the general text.
    collectPointsButton->setText(points() >= 1 ? Lplural(QStringLiteral("my_points_%d"), points())
                                               : L(QStringLiteral("collect_points")));
}

void ReferralCodeVC::collectPoints()
{
    // Fewer points than one unit are worth nothing, since 80 / 100 is 0 in whole units. The user
    // is then told the number needed and no request is sent.
    if (points() >= exchangePoint()) {
        convertPoints();
        return;
    }
    const QString message = Lplural(QStringLiteral("your_points_is_less_than_%d"), exchangePoint());
    Dispatch::main([message] { showToast(ToastTheme::info, QString(), message); });
}

void ReferralCodeVC::convertPoints()
{
    showLoader();
    requestModel<Transaction>(
        WalletRoutes::WithdrawReferralPoints(), this,
        [this](const AnyModel& model) {
            dismissLoader();
            // A reply without a transaction ends quietly: no success popup, and the points stay as
            // they were.
            if (!model.as<Transaction>())
                return;
            Coordinator::showDonePopup(DoneTypes::convert_referral_code_Success, this);
            // The figures come from the stored user, which still holds the points from before the
            // conversion, so the profile is fetched again.
            getUserProfile();
        },
        [this](const CustomAPIError& error) {
            dismissLoader();
            showAlert(this, QString(), error.message());
        });
}

void ReferralCodeVC::getUserProfile()
{
    requestModel<UserModel>(
        UserRoutes::GetUserProfile(), this,
        [this](const AnyModel& model) {
            if (const std::optional<UserModel> user = model.as<UserModel>()) {
                // The shared user must be replaced before showPoints, which reads the points from
                // there. A reply without a user changes neither.
                AppUser::shared().setUserData(user);
                showPoints();
            }
        },
        [this](const CustomAPIError& error) {
            dismissLoader();
            showAlert(this, QString(), error.message());
        });
}

QString ReferralCodeVC::shareSentence() const
{
    const auto& user = AppUser::shared().userData();
    // Without a user or a code the sentence is still built, with an empty code.
    const QString code = user ? user->userReferralCode.value_or(QString()) : QString();
    const auto& meta = AppConstants::shared().appMetaData;
    const auto app = meta ? meta->currentApplicationSettings() : std::nullopt;
    // The link from the application settings in the metadata wins; the configured share link is
    // used when the metadata, those settings or their link is absent.
    const QString link = app && app->oneLinkURL
        ? *app->oneLinkURL
        : AppConfig::current().valueOr(AppConfig::shareLink);
    return WalletText::filled(QStringLiteral("share_app_sentence_%@_app_link_%@"), { code, link });
}

void ReferralCodeVC::copyAppLink()
{
    const QString sentence = shareSentence();
    const QString message = L(QStringLiteral("message_copied"));
    Dispatch::main([message] { showToast(ToastTheme::success, QString(), message); });
    // The whole invitation goes to the clipboard, code included, and not the link alone.
    Pasteboard::general().setString(sentence);
}

void ReferralCodeVC::shareOnSocial(int tag)
{
    ShareHelper::share(shareSentence(), sharePlatformForTag(tag), this);
}

void ReferralCodeVC::didTapDoneButton(DoneTypes type)
{
    Q_UNUSED(type);
    // Whatever the type, closing the success popup also leaves this screen.
    dismiss(true);
}
