/*
 * Puts the checkout's screens over what the key window shows, hands the shopper's choices back,
 * and takes the screens down again. showCardSheet() also stores the provider's settings, which
 * showChallenge() reuses, so a confirmation shown before any sheet has default settings. The
 * screens are held by QPointers that turn null when a screen is destroyed, which is why the later
 * calls test them first.
 */
#include "platform/uikit/CheckoutSheets.h"

#include "platform/CheckoutProvider.h"
#include "platform/uikit/Application.h"
#include "platform/uikit/CardSheetVC.h"
#include "platform/uikit/CheckoutConfirmationVC.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/Window.h"

#include <QUrl>

namespace {

ViewController* topMost()
{
    Window* window = Window::keyWindow();
    ViewController* root = window ? window->rootViewController() : nullptr;
    return root ? root->topMostViewController() : nullptr;
}

} // namespace

void CheckoutSheets::showCardSheet(CheckoutProvider* provider)
{
    ViewController* from = topMost();
    if (!from || !provider)
        return;
    settings = provider->settings();
    auto* sheet = new CardSheetVC(settings, provider->storedCards());
    // The sheet may outlive the provider, so its callbacks hold a guarded pointer; a tap after the
    // provider is gone does nothing.
    QPointer<CheckoutProvider> owner(provider);
    sheet->onPay = [owner](const QString& brand, const CardDetails& card) {
        if (owner)
            owner->pay(brand, card);
    };
    sheet->onPayStored = [owner](const QString& brand, const QString& cardId) {
        if (owner)
            owner->payWithStoredCard(brand, cardId);
    };
    sheet->onCancel = [owner] {
        if (owner)
            owner->cancel();
    };
    cardSheet = sheet;
    from->present(sheet, true);
}

void CheckoutSheets::setSubmitting(bool submitting)
{
    if (cardSheet)
        cardSheet->setSubmitting(submitting);
}

void CheckoutSheets::showChallenge(QObject* host, std::function<void(bool approve)> answer)
{
    // The same theme and words as the sheet.
    auto* screen = new CheckoutConfirmationVC(settings);
    screen->onAnswer = std::move(answer);
    confirmationScreen = screen;
    // A null host or one of another type fails the cast, and the screen is presented instead of
    // pushed.
    if (auto* nav = qobject_cast<NavigationController*>(host)) {
        confirmationHost = nav;
        nav->pushViewController(screen, true);
        return;
    }
    ViewController* from = topMost();
    if (!from) {
        // Nothing has taken the screen over yet, so it is deleted here, which also makes
        // confirmationScreen null.
        delete screen;
        return;
    }
    from->present(screen, true);
}

void CheckoutSheets::dismissAll(bool animated, std::function<void()> done)
{
    if (auto* nav = qobject_cast<NavigationController*>(confirmationHost.data());
        nav && confirmationScreen && nav->viewControllers().contains(confirmationScreen.data())) {
        nav->popViewController(false);
    }
    ViewController* presenter = cardSheet ? cardSheet->presentingViewController() : nullptr;
    if (!presenter && confirmationScreen)
        presenter = confirmationScreen->presentingViewController();
    // With nothing presented, done still runs, at once, so a caller waiting for it can go on.
    if (!presenter) {
        if (done)
            done();
        return;
    }
    presenter->dismiss(animated, std::move(done));
}

void CheckoutSheets::openLink(const QString& link)
{
    Application::shared().open(QUrl(link));
}
