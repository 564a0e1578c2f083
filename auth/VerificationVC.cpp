/*
 * Shows the code entry screen and passes actions between its widgets and the presenter. A code
 * reaches the presenter in two ways, from the submit button or from the digit view once it is
 * complete, and both end in verify. The presenter answers through the callbacks for the timer, a
 * resent code, the home screen and the password reset. The countdown label and the resend link
 * take turns: one is hidden when the other is shown. The timer runs only between appearing and
 * disappearing.
 */
#include "auth/VerificationVC.h"

#include "platform/uikit/NavigationBar.h"

#include "app/BaseScreenActions.h"
#include "app/Coordinator.h"
#include "app/ThemeManager.h"
#include "auth/AuthViews.h"
#include "auth/ResetPasswordVC.h"
#include "auth/VerificationTextFieldsView.h"
#include "auth/VerificationVCPresenter.h"
#include "platform/Dispatch.h"
#include "platform/uikit/BarButtonItem.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/NavigationItem.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/CustomButton.h"
#include "ui/Localization.h"
#include "ui/TapAction.h"
#include "ui/TextAttributes.h"
#include "ui/TextExtensions.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The presenter gets this->type because the parameter of the same name has been moved from by
// then. Members are initialised in the order of their declaration, so type must be declared before
// presenterInstance.
VerificationVC::VerificationVC(
    std::optional<VerificationType> type, bool isComeFromSignup, const QColor& statusColor)
    : BaseVC(statusColor)
    , type(std::move(type))
    , isComeFromSignup(isComeFromSignup)
    , presenterInstance(new VerificationVCPresenter(this, this->type))
{
}

void VerificationVC::viewDidLoad()
{
    setStatusColor(AppColors::background());
    BaseVC::viewDidLoad();
    QWidget* root = view();
    QVBoxLayout* column = AuthViews::formColumn(root, QStringLiteral("verificationScroll"));

    fillCodeLabel = AuthViews::titleLabel(QStringLiteral("fillCodeLabel"), root);
    fillCodeSubtitleLabel = AuthViews::subtitleLabel(QStringLiteral("fillCodeSubtitleLabel"), root);
    verficationView = new VerificationTextFieldsView(root);
    verficationView->setObjectName(QStringLiteral("verficationView"));
    timerLabel = AuthViews::subtitleLabel(QStringLiteral("timerLabel"), root);
    timerLabel->setAlignment(Qt::AlignCenter);
    didNotGetCodeLabel = AuthViews::linkLabel(QStringLiteral("didNotGetCodeLabel"),
        L(QStringLiteral("send_verfication_again")), L(QStringLiteral("send_verfication_again")),
        15, root);
    submitButton
        = AuthViews::mainButton(QStringLiteral("submitButton"), L(QStringLiteral("confirm")), root);
    // The "or" label and the skip button share a container, so one setVisible call controls both.
    skipContainer = new QWidget(root);
    auto* skipColumn = new QVBoxLayout(skipContainer);
    skipColumn->setContentsMargins(0, 0, 0, 0);
    orLabel = AuthViews::subtitleLabel(QStringLiteral("orLabel"), skipContainer);
    orLabel->setAlignment(Qt::AlignCenter);
    skipVerificationButton = new QPushButton(skipContainer);
    skipVerificationButton->setObjectName(QStringLiteral("skipVerificationButton"));
    skipVerificationButton->setFlat(true);
    skipVerificationButton->setFont(AppFont::font(AppFont::Weight::medium, 15));
    skipColumn->addWidget(orLabel);
    skipColumn->addWidget(skipVerificationButton);

    column->addSpacing(24);
    column->addWidget(fillCodeLabel);
    column->addWidget(fillCodeSubtitleLabel);
    column->addSpacing(24);
    column->addWidget(verficationView);
    column->addSpacing(12);
    column->addWidget(timerLabel);
    column->addWidget(didNotGetCodeLabel);
    column->addSpacing(24);
    column->addWidget(submitButton);
    column->addWidget(skipContainer);
    column->addStretch(1);

    fillCodeLabel->setText(L(QStringLiteral("verfication_title")));
    // A starting text for a label that is hidden further down; updateTimer replaces it when it
    // first shows the label.
    setTimerText(ThemeManager::formatMinutesSeconds(60));
    orLabel->setText(L(QStringLiteral("or")));
    skipVerificationButton->setText(L(QStringLiteral("skip_later")));

    // The tap handler holds the screen weakly, so a tap handled after the screen is gone does
    // nothing.
    QPointer<VerificationVC> self(this);
    addTapAction(didNotGetCodeLabel, [self] {
        if (self)
            self->presenterInstance->resendCode();
    });

    // The description, with the phone in black.
    // Kept left to right inside Arabic text and on one line (no-break spaces), so
    // that "+966 5..." stays whole with its plus in front.
    QString shown = type ? type->shownPhone() : QString();
    shown.replace(QLatin1Char(' '), QChar(0x00A0));
    // U+2066 and U+2069 open and close a left-to-right isolate, which keeps the surrounding text
    // from reordering the number. Without a phone the string stays empty, so that no bare isolate
    // marks get into the text and the isEmpty test below works.
    const QString phone = shown.isEmpty() ? QString() : QChar(0x2066) + shown + QChar(0x2069);
    QString description = L(QStringLiteral("verfication_desc_%@"));
    const qsizetype marker = description.indexOf(QStringLiteral("%@"));
    // Replaces the two characters of "%@". A translation without the marker is shown as it stands.
    if (marker >= 0)
        description.replace(marker, 2, phone);
    TextAttributes black;
    black.foregroundColor = QColor(Qt::black);
    if (phone.isEmpty())
        fillCodeSubtitleLabel->setText(description);
    else
        TextExtensions::highlight(fillCodeSubtitleLabel, description, phone, black);

    // The digit view looks for VerificationTextFieldsViewDelegate on this object at run time;
    // without that base class, a complete code would not be submitted by itself.
    verficationView->delegate = this;
    // Both start hidden: the timer label waits for the first updateTimer and the resend link for
    // timerDidFinish.
    timerLabel->hide();
    didNotGetCodeLabel->hide();
    skipContainer->setVisible(isComeFromSignup);
    BaseScreenActions::addDismissBarButton(this);
    // value(0) gives null for an empty list, which the condition covers.
    if (BarButtonItem* close = navigationItem()->leftBarButtonItems().value(0))
        close->setAccessibleName(L(QStringLiteral("close")));

    connect(submitButton, &QPushButton::clicked, this, &VerificationVC::submit);
    connect(skipVerificationButton, &QPushButton::clicked, this, &VerificationVC::skip);
}

// Puts the time into the translated sentence and colours just that part. The time is inserted
// unchanged, so the same string can be used to find it again.
void VerificationVC::setTimerText(const QString& time)
{
    QString text = L(QStringLiteral("verfication_timer %@"));
    const qsizetype marker = text.indexOf(QStringLiteral("%@"));
    if (marker >= 0)
        text.replace(marker, 2, time);
    TextAttributes brand;
    brand.foregroundColor = AppColors::main();
    TextExtensions::highlight(timerLabel, text, time, brand);
}

void VerificationVC::viewWillAppear(bool animated)
{
    BaseVC::viewWillAppear(animated);
    setNavigationBarColor(AppColors::background());
    // The sign-up form before it leaves the bar see-through; the code's title starts
    // below the bar, not under its close button.
    if (NavigationController* navigation = navigationController()) {
        navigation->navigationBar()->setTransparent(false);
        navigation->navigationBar()->setTranslucent(false);
    }
}

void VerificationVC::viewDidAppear(bool animated)
{
    BaseVC::viewDidAppear(animated);
    // The first field gets the focus each time the screen appears, even when some digits are
    // already filled in.
    verficationView->textField1->setFocus();
    // Paired with stopTimer in viewWillDisappear, so the countdown does not go on behind another
    // screen.
    presenterInstance->startTimer();
}

void VerificationVC::viewWillDisappear(bool animated)
{
    BaseVC::viewWillDisappear(animated);
    presenterInstance->stopTimer();
    // Undoes the bar colours set in viewWillAppear before the next screen uses the shared bar.
    resetNavigationBarAppearance();
}

void VerificationVC::updateTimer(const QString& text)
{
    // Shown on each update, because the label starts hidden and is hidden again when a countdown
    // ends.
    timerLabel->show();
    setTimerText(text);
}

void VerificationVC::timerDidFinish(const QString& text)
{
    QPointer<VerificationVC> self(this);
    // The work is handed to the main queue, and the screen may be deleted before it runs, hence
    // the weak pointer and the check.
    Dispatch::main(
        [self, text] {
            if (!self)
                return;
            // Plain text makes the label show the final string literally, with no markup
            // interpreted.
            self->timerLabel->setTextFormat(Qt::PlainText);
            self->timerLabel->setText(text);
            self->timerLabel->hide();
            self->didNotGetCodeLabel->show();
        },
        this);
}

// The reverse of timerDidFinish: the countdown label returns and the link goes, so another code
// cannot be requested from it until the next countdown ends.
void VerificationVC::codeResent()
{
    timerLabel->show();
    didNotGetCodeLabel->hide();
}

void VerificationVC::openHome()
{
    Coordinator::setHomeRoot();
}

// Puts the reset screen in this screen's place instead of on top of it, so going back does not
// lead to a code that was already used.
void VerificationVC::openResetPassword(const VerifyOtpAndPasswordModel& model)
{
    NavigationController* navigation = navigationController();
    if (!navigation)
        return;
    // The empty title leaves the back button without text. It is set on the visible screen's item.
    if (ViewController* visible = navigation->visibleViewController())
        visible->navigationItem()->setBackBarButtonItem(new BarButtonItem(QString(), visible));
    auto* reset = new ResetPasswordVC(model);
    QList<ViewController*> stack = navigation->viewControllers();
    // A stack of [A, B, this] becomes [A, B, reset]. If another screen is on top, nothing is
    // removed and the reset screen is simply appended.
    if (!stack.isEmpty() && stack.constLast() == this)
        stack.removeLast();
    stack.append(reset);
    // The stack is set in a single call, so there is one transition and not a pop followed by a
    // push.
    navigation->setViewControllers(stack, true);
}

// The button does not check for completeness: the presenter may receive fewer than four texts, or
// an empty list.
void VerificationVC::submit()
{
    presenterInstance->verify(verficationView->filledCodeFieldTexts());
}

// Called by the digit view, and only with four texts.
void VerificationVC::submitCode(const QStringList& digits)
{
    presenterInstance->verify(digits);
}

// Leaves without contacting the presenter; the countdown is stopped by viewWillDisappear.
void VerificationVC::skip()
{
    if (NavigationController* navigation = navigationController())
        navigation->popToRootViewController(true);
}

// Resends by the chosen method, whereas the link on the screen calls resendCode without naming
// one.
void VerificationVC::didSelectVerificationMethod(VerificationMethodType method)
{
    presenterInstance->resendCode(method);
}
