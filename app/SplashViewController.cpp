/*
 * Runs the launch sequence behind an animated screen: wait, fetch the metadata, check for a forced
 * update, check the tutorials, then check the login. Each step calls the next one directly, and
 * the sequence ends when another root is installed or the update screen is presented. A failed
 * metadata fetch shows an alert whose retry repeats only the fetch. Separately, the first paint
 * releases work queued through afterFirstFrame, including this screen's own pictures. The handlers
 * and the first-frame state are shared by all instances in the process.
 */
#include "app/SplashViewController.h"

#include "app/AppDelegate.h"
#include "app/Coordinator.h"
#include "app/ForceUpdateVC.h"
#include "app/Helper.h"
#include "app/core/AppConstants.h"
#include "app/core/MetaDataModel.h"
#include "auth/core/AppUser.h"
#include "net/MetaDataRoutes.h"
#include "net/ReplyHandling.h"
#include "net/UserRoutes.h"
#include "platform/Dispatch.h"
#include "platform/UserDefaults.h"
#include "platform/uikit/AlertController.h"
#include "platform/uikit/Animations.h"
#include "platform/uikit/ImageAssets.h"
#include "ui/ActivityLoader.h"
#include "ui/AppColors.h"
#include "ui/Localization.h"
#include "ui/Toast.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPropertyAnimation>
#include <QTimer>
#include <cstdlib>
#include <utility>

namespace {
// The wait before the metadata fetch; it is independent of the drive time below, which happens to
// be equal.
constexpr int startDelayMs = 2000;
constexpr int driveMs = 2000;
constexpr int lineHeight = 4;
constexpr int lineBottomMargin = 180;

std::function<void()>& quitHandler()
{
    // The handler is a local static, so it is built on first use and does not depend on the order
    // in which globals are initialized.
    static std::function<void()> handler = [] { std::exit(0); };
    return handler;
}

std::function<void()>& firstFrameHandler()
{
    static std::function<void()> handler;
    return handler;
}

std::function<void()>& waitOverHandler()
{
    static std::function<void()> handler;
    return handler;
}

// The record of a 200 reply, which holds it under "model". A body whose status block
// does not read (a numeric "result") is otherwise decoded as a bare record: an empty
// one that would replace the stored metadata.
std::optional<MetaDataModel> loadedMetaData(const QByteArray& body, const AnyModel& model)
{
    const std::optional<MetaDataModel> meta = model.as<MetaDataModel>();
    // A body that is not JSON gives an empty object here, so it fails this test as a missing
    // "model" does.
    if (!meta || !QJsonDocument::fromJson(body).object().value(QStringLiteral("model")).isObject())
        return std::nullopt;
    return meta;
}

// The message a reply gives for itself: its status block's, else its error block's.
std::optional<QString> replyMessage(const QByteArray& body)
{
    const QJsonObject object = QJsonDocument::fromJson(body).object();
    // The order matters: "errors" is read only when "metas" has no text. A message of blanks
    // counts as missing, but an accepted one is returned untrimmed.
    for (const char* block : { "metas", "errors" }) {
        const QJsonValue message
            = object.value(QLatin1String(block)).toObject().value(QStringLiteral("message"));
        if (message.isString() && !message.toString().trimmed().isEmpty())
            return message.toString();
    }
    return std::nullopt;
}

bool& firstFramePainted()
{
    static bool painted = false;
    return painted;
}

// A call waiting for the first paint. hasContext tells a call made without a context, which must
// still run, from one whose context has been destroyed and left the pointer null.
struct AfterFirstFrame {
    QPointer<QObject> context;
    bool hasContext = false;
    std::function<void()> fn;
};

QList<AfterFirstFrame>& afterFirstFrameCalls()
{
    static QList<AfterFirstFrame> calls;
    return calls;
}

void runQueued(const AfterFirstFrame& call)
{
    if (call.hasContext && !call.context)
        return;
    // Queued even on the main thread, so the function never runs inside the paint event. Qt also
    // drops the call if the context is destroyed before it is delivered.
    QMetaObject::invokeMethod(call.hasContext ? call.context.data() : QCoreApplication::instance(),
        call.fn, Qt::QueuedConnection);
}
} // namespace

SplashViewController::SplashViewController()
    : BaseVC(AppColors::background())
{
}

SplashViewController::~SplashViewController()
{
    startTimer.cancel();
}

void SplashViewController::setQuitHandler(std::function<void()> quit)
{
    // An empty function restores the default, so quitHandler can be called without a check.
    quitHandler() = quit ? std::move(quit) : [] { std::exit(0); };
}

void SplashViewController::setFirstFrameHandler(std::function<void()> handler)
{
    firstFrameHandler() = std::move(handler);
}

void SplashViewController::setWaitOverHandler(std::function<void()> handler)
{
    waitOverHandler() = std::move(handler);
}

void SplashViewController::afterFirstFrame(QObject* context, std::function<void()> fn)
{
    AfterFirstFrame call { context, context != nullptr, std::move(fn) };
    // Before the first paint the call is kept in a list; afterwards nothing would empty that list,
    // so it is queued directly.
    if (firstFramePainted())
        runQueued(call);
    else
        afterFirstFrameCalls().append(std::move(call));
}

void SplashViewController::resetFirstFrame()
{
    firstFramePainted() = false;
    afterFirstFrameCalls().clear();
}

void SplashViewController::viewDidLoad()
{
    BaseVC::viewDidLoad();
    QWidget* root = view();

    line = new QWidget(root);
    line->setObjectName(QStringLiteral("lineView"));
    // A plain child widget does not paint its palette's window colour unless this is on, and the
    // line would be invisible.
    line->setAutoFillBackground(true);
    QPalette linePalette = line->palette();
    linePalette.setColor(QPalette::Window, AppColors::main());
    line->setPalette(linePalette);

    // Only the line exists at this point, so only the line is placed.
    placeCar();
    // The first frame shows the road alone: the car waits just left of the screen until
    // it drives, and the mark is drawn with it, so both are made once that frame is up.
    afterFirstFrame(this, [this] { addPictures(); });

    // The metadata fetch starts 2 seconds after loading, whatever the animation does.
    startTimer = Clock::shared().schedule(startDelayMs, this, [this] {
        if (waitOverHandler())
            waitOverHandler()();
        dismissSplashController();
    });
}

void SplashViewController::addPictures()
{
    QWidget* root = view();
    // An existing car means the pictures are already made; a second call must not add another set.
    if (car || !root)
        return;
    carImage = ImageAssets::pixmap(QStringLiteral("car"));
    car = new QLabel(root);
    car->setObjectName(QStringLiteral("carImageView"));
    car->setPixmap(carImage);
    mark = new QLabel(root);
    mark->setAlignment(Qt::AlignCenter);
    mark->setPixmap(ImageAssets::pixmap(QStringLiteral("tavro_mark"), QSize(132, 132)));
    // Placed before being shown, so they do not appear for a moment in the top left corner. The
    // explicit show is needed because children added to a visible parent stay hidden.
    placeCar();
    car->show();
    mark->show();
}

void SplashViewController::placeCar()
{
    if (!line)
        return;
    QWidget* root = view();
    // With a view 800 high the line starts at 620, a car 50 high at 570 so that it stands on the
    // line, and the mark at 240.
    line->setGeometry(0, root->height() - lineBottomMargin, root->width(), lineHeight);
    if (car) {
        // The size is in logical pixels: a 200 by 100 pixmap with a device pixel ratio of 2 gives
        // 100 by 50. Without an image the size is zero.
        const QSize size
            = carImage.isNull() ? QSize(0, 0) : carImage.deviceIndependentSize().toSize();
        car->setGeometry(-size.width(), line->y() - size.height(), size.width(), size.height());
    }
    if (mark)
        mark->setGeometry(0, root->height() * 3 / 10, root->width(), 140);
}

void SplashViewController::viewDidLayoutSubviews()
{
    // Placing the car during a drive would throw it back to the left edge. The new layout is taken
    // up at the next timer tick, which places everything again.
    if (drive && drive->state() == QAbstractAnimation::Running)
        return;
    placeCar();
}

void SplashViewController::viewWillAppear(bool animated)
{
    BaseVC::viewWillAppear(animated);
    // The screen can appear more than once; the earlier timer is stopped so that two do not
    // restart the drive in turn.
    if (animationTimer)
        animationTimer->stop();
    animationTimer = new QTimer(this);
    animationTimer->setInterval(driveMs);
    connect(animationTimer, &QTimer::timeout, this, [this] {
        // Visual only; tests switch animations off.
        if (Animations::instant() || !car)
            return;
        // The animation is made on the first tick and reused. It loops without end, and each later
        // tick restarts it with the current width.
        if (!drive) {
            drive = new QPropertyAnimation(car, "pos", this);
            drive->setDuration(driveMs);
            drive->setLoopCount(-1);
        }
        // Needed before start, which does nothing on an animation that is already running.
        drive->stop();
        placeCar();
        drive->setStartValue(car->pos());
        // The drive ends with the car's left edge on the view's right edge, so it leaves
        // completely: from -100 to 400 for a car 100 wide in a view 400 wide.
        drive->setEndValue(QPoint(view()->width(), car->y()));
        drive->start();
    });
    animationTimer->start();
}

void SplashViewController::viewWillDisappear(bool animated)
{
    BaseVC::viewWillDisappear(animated);
    dismissLoader();
}

void SplashViewController::dismissLoader()
{
    // Both pointers can be null here, since the timer is made on appearing and the animation only
    // on a tick with animations on.
    if (animationTimer)
        animationTimer->stop();
    if (drive)
        drive->stop();
}

void SplashViewController::paintEvent(QPaintEvent* event)
{
    BaseVC::paintEvent(event);
    if (firstFramePainted())
        return;
    // Set before the handler runs, so a paint caused by the handler does not repeat this part, and
    // afterFirstFrame calls made from it are queued directly.
    firstFramePainted() = true;
    if (firstFrameHandler())
        firstFrameHandler()();
    // The list is emptied before its calls are queued, so none of them can be queued again.
    const QList<AfterFirstFrame> calls = std::exchange(afterFirstFrameCalls(), {});
    for (const AfterFirstFrame& call : calls)
        runQueued(call);
}

void SplashViewController::dismissSplashController()
{
    fetchMetaData();
}

void SplashViewController::fetchMetaData()
{
    // The reply can arrive after another root has replaced this screen, so the callbacks check
    // this pointer before they touch it.
    QPointer<SplashViewController> self(this);
    auto failure = [self](const CustomAPIError& error) {
        if (self)
            self->showMetaDataFailure(error.message());
    };
    // Sent as requestModel would, keeping the body: a success without a record is a
    // failure, explained by the reply's own message when it has one.
    ReplyHandling::send(
        MetaDataRoutes::metaData().makeRequest(), this, [self, failure](const HttpResponse& reply) {
            // Decoding can end in either callback. Both hold the body, because the decoded model
            // or error alone does not carry the reply's own message.
            handleEnvelopeResponse<MetaDataModel>(
                reply,
                [self, body = reply.body](const AnyModel& model) {
                    if (!self)
                        return;
                    const std::optional<MetaDataModel> meta = loadedMetaData(body, model);
                    if (!meta) {
                        self->showMetaDataFailure(replyMessage(body).value_or(
                            CustomAPIError(CustomAPIError::internalServerError).message()));
                        return;
                    }
                    // Stored first, because checkForceUpdate reads the metadata from there and not
                    // from an argument.
                    AppConstants::shared().appMetaData = *meta;
                    self->checkForceUpdate();
                },
                [self, failure, body = reply.body, ok = reply.status == 200](
                    const CustomAPIError& error) {
                    // A 200 that does not decode is explained as one without a record.
                    if (ok && self) {
                        self->showMetaDataFailure(replyMessage(body).value_or(
                            CustomAPIError(CustomAPIError::internalServerError).message()));
                        return;
                    }
                    // Other statuses show the message of the error itself.
                    failure(error);
                });
        });
}

void SplashViewController::showMetaDataFailure(const QString& message)
{
    auto* alert = new AlertController(L(QStringLiteral("Warning")), message);
    QPointer<SplashViewController> self(this);
    // Retry fetches at once, without the start wait. The guarded pointer makes the button do
    // nothing if the screen has gone.
    alert->addAction(AlertAction(L(QStringLiteral("Retry")), AlertAction::Style::Default, [self] {
        if (self)
            self->fetchMetaData();
    }));
    // The handler is looked up when the button is pressed, so one set while the alert is open is
    // used.
    alert->addAction(AlertAction(
        L(QStringLiteral("Cancel")), AlertAction::Style::Destructive, [] { quitHandler()(); }));
    present(alert, true);
}

void SplashViewController::checkForceUpdate()
{
    const auto& meta = AppConstants::shared().appMetaData;
    // Missing metadata, a missing version block or a missing flag all mean that no update is
    // forced.
    const bool forced = meta && meta->applicationVersion
        && meta->applicationVersion->forceUpdateIos.value_or(false);
    if (forced) {
        // The flag alone does not block the user: the version is compared as well, and "1.0"
        // stands in when the server sends none.
        const QString server
            = meta->applicationVersion->versionNumberIos.value_or(QStringLiteral("1.0"));
        if (VersionChecker::compare(server, versionChecker.currentAppVersion())
            == VersionChecker::ComparisonResult::descending) {
            auto* update = new ForceUpdateVC;
            update->setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
            present(update, true);
            // The return below ends the launch sequence here, so neither tutorials nor login
            // follow behind the update screen.
            Q_EMIT forceUpdatePresented();
            return;
        }
    }
    checkOnboarding();
}

void SplashViewController::checkOnboarding()
{
    // Once this key is true the tutorials are skipped. It is only read here, so whatever finishes
    // the tutorials has to set it.
    if (UserDefaults::standard().boolean(QStringLiteral("sliderKey"))) {
        checkLoginState();
        return;
    }
    if (Coordinator::appDelegate())
        Coordinator::setTutorialsRoot();
}

void SplashViewController::checkLoginState()
{
    // Both requests below share these callbacks, so a profile refresh and a sign-in by link code
    // end in handleProfileResult alike. A reply that holds no user arrives there as an empty
    // optional and leads to the login screen.
    QPointer<SplashViewController> self(this);
    auto onUser = [self](const AnyModel& reply) {
        if (self)
            self->handleProfileResult(reply.as<UserModel>(), std::nullopt);
    };
    auto onError = [self](const CustomAPIError& error) {
        if (self)
            self->handleProfileResult(std::nullopt, error);
    };
    // A stored login wins over a waiting link, whose code is then not sent.
    if (AppUser::shared().isLogin()) {
        requestModel<UserModel>(UserRoutes::GetUserProfile(), this, onUser, onError);
        return;
    }
    const std::optional<DeepLinkingType>& link = LaunchState::pendingDeepLink;
    // get_if gives null for any other kind of link, so details is set only for a trip link.
    const auto* details = link ? std::get_if<TripDetailsLink>(&*link) : nullptr;
    if (!details) {
        // A kept create-trip link has no code to send: the user signs in by hand.
        Coordinator::setLoginRoot();
        return;
    }
    const Parameters params {
        { QStringLiteral("RequestId"), details->tripId },
        { QStringLiteral("DeeplinkCode"), details->deepLinkCode },
    };
    requestModel<UserModel>(UserRoutes::VerifyDeeplinkCode(params), this, onUser, onError);
}

void SplashViewController::handleProfileResult(
    const std::optional<UserModel>& user, const std::optional<CustomAPIError>& error)
{
    hideActivityLoader();
    // An error takes precedence over a user. Its text is copied into the queued call because the
    // error is a reference that may be gone by then.
    if (error) {
        const QString message = error->message();
        Dispatch::main(
            [message] { showToast(ToastTheme::error, L(QStringLiteral("Error")), message); });
        Coordinator::setLoginRoot();
        return;
    }
    // A user without the enabled field is treated as disabled and goes to the login screen with no
    // message.
    if (user && user->enabled.value_or(false)) {
        // The user is stored before the home root is installed, so its screens can read the fresh
        // data as they load.
        AppUser::shared().setUserData(user);
        Helper::registerDeviceToken();
        hideActivityLoader();
        Coordinator::setHomeRoot();
        return;
    }
    Coordinator::setLoginRoot();
}
