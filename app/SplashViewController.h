#pragma once

#include "app/BaseVC.h"
#include "app/core/VersionChecker.h"
#include "auth/core/UserModel.h"
#include "net/CustomAPIError.h"
#include "platform/Clock.h"

#include <QPixmap>
#include <QPointer>
#include <functional>
#include <optional>

#include <QLabel>
#include <QPropertyAnimation>
#include <QTimer>

// The first root of every launch. While a car drives across it, it fetches the server
// metadata, enforces a forced update, shows the tutorials once, and then installs the
// first real root: the home tab bar after a profile refresh, a sign-in through a kept
// link code, or the login screen.
class SplashViewController : public BaseVC {
    Q_OBJECT
public:
    SplashViewController();
    ~SplashViewController() override;

    QLabel* carImageView() const { return car; }
    QWidget* lineView() const { return line; }

    void dismissSplashController();
    void fetchMetaData();
    void checkForceUpdate();
    void checkOnboarding();
    void checkLoginState();
    void handleProfileResult(
        const std::optional<UserModel>& user, const std::optional<CustomAPIError>& error);

    // How "Cancel" on the failure alert ends the program; the default exits with 0.
    static void setQuitHandler(std::function<void()> quit);
    // Called once per process, when the first splash frame has been painted.
    static void setFirstFrameHandler(std::function<void()> handler);
    // Called when the start wait is over, just before the metadata fetch.
    static void setWaitOverHandler(std::function<void()> handler);
    // Runs fn on the main thread after the first splash frame has been painted (queued
    // at once when it has been), unless context is gone by then.
    static void afterFirstFrame(QObject* context, std::function<void()> fn);
    // Forgets the first frame, as at the start of a process (tests launch many times).
    static void resetFirstFrame();

Q_SIGNALS:
    void forceUpdatePresented();

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Stops the car, as the screen leaves; it answers presenters' dismissLoader too.
    void dismissLoader() override;
    // The car and the mark, made after the first frame.
    void addPictures();
    void placeCar();
    void showMetaDataFailure(const QString& message);

    QPointer<QLabel> car;
    // The app's mark above the road.
    QPointer<QLabel> mark;
    QPointer<QWidget> line;
    QPointer<QTimer> animationTimer;
    QPointer<QPropertyAnimation> drive;
    QPixmap carImage;
    VersionChecker versionChecker;
    Clock::Handle startTimer;
};
