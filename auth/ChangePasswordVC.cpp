/*
 * Lays out three password fields with their headers and a button on a scrolling sheet, and passes
 * what was typed to ChangePasswordPresenter. A tap runs changePassword(); once the server has
 * accepted the change, the presenter calls passwordChanged(), which shows a toast and leaves the
 * screen. No checks are made here, so empty or differing passwords reach the presenter as typed.
 */
#include "auth/ChangePasswordVC.h"

#include "auth/AuthViews.h"
#include "auth/core/ChangePasswordPresenter.h"
#include "platform/Dispatch.h"
#include "platform/uikit/NavigationController.h"
#include "ui/AppColors.h"
#include "ui/CustomButton.h"
#include "ui/CustomTextFieldView.h"
#include "ui/Localization.h"
#include "ui/Toast.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

ChangePasswordVC::ChangePasswordVC(const QString& titleKey, const QColor& statusColor)
    : ViewControllerWithTitle(titleKey, statusColor)
{
}

void ChangePasswordVC::viewDidLoad()
{
    ViewControllerWithTitle::viewDidLoad();
    QWidget* root = view();
    // Root takes the main colour and the sheet covers it completely, as the layout between them
    // has no margins.
    AuthViews::paintBackground(root, AppColors::main());
    // The white form meets the bar directly, with no strip of the bar's colour between.
    auto* outer = new QVBoxLayout(root);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* sheet = new QWidget(root);
    sheet->setObjectName(QStringLiteral("sheet"));
    AuthViews::paintBackground(sheet, AppColors::background());
    outer->addWidget(sheet);
    QVBoxLayout* column = AuthViews::formColumn(sheet, QStringLiteral("changePasswordScroll"));

    oldPasswordLabel = AuthViews::fieldHeader(QStringLiteral("oldPasswordLabel"), sheet);
    oldPasswordView = AuthViews::passwordField(QStringLiteral("oldPasswordView"),
        L(QStringLiteral("change_old_password_placeholder")), sheet);
    newPasswordLabel = AuthViews::fieldHeader(QStringLiteral("newPasswordLabel"), sheet);
    newPasswordView = AuthViews::passwordField(QStringLiteral("newPasswordView"),
        L(QStringLiteral("change_new_password_placeholder")), sheet);
    confirmPasswordLabel = AuthViews::fieldHeader(QStringLiteral("confirmPasswordLabel"), sheet);
    confirmPasswordView = AuthViews::passwordField(QStringLiteral("confirmPasswordView"),
        L(QStringLiteral("change_confirm_password_placeholder")), sheet);
    sendButton = AuthViews::mainButton(
        QStringLiteral("sendButton"), L(QStringLiteral("edit_button")), sheet);
    // The list fixes the order from top to bottom: old, new, confirmation. Naming the element type
    // turns the different QPointer types into plain QWidget pointers.
    for (QWidget* w : std::initializer_list<QWidget*> { oldPasswordLabel, oldPasswordView,
             newPasswordLabel, newPasswordView, confirmPasswordLabel, confirmPasswordView })
        column->addWidget(w);
    column->addSpacing(24);
    column->addWidget(sendButton);
    // Takes up the spare height, so on a tall window the form stays at the top instead of
    // spreading out.
    column->addStretch(1);

    oldPasswordLabel->setText(L(QStringLiteral("change_old_password_header")));
    newPasswordLabel->setText(L(QStringLiteral("change_new_password_header")));
    confirmPasswordLabel->setText(L(QStringLiteral("change_confirm_new_password_header")));

    presenter = new ChangePasswordPresenter(this);
    connect(sendButton, &QPushButton::clicked, this, &ChangePasswordVC::changePassword);
}

// The arguments go as new, confirmation, old, which is not the order on screen. All three are
// strings, so the compiler would not notice a swap.
void ChangePasswordVC::changePassword()
{
    presenter->changePassword(newPasswordView->textField->text(),
        confirmPasswordView->textField->text(), oldPasswordView->textField->text());
}

void ChangePasswordVC::passwordChanged()
{
    // The lambda captures nothing, so the toast can appear even if this screen has already been
    // popped and deleted.
    Dispatch::main([] {
        showToast(ToastTheme::success, QString(), L(QStringLiteral("change_password_done")),
            ToastPosition::center);
    });
    // A screen shown outside a navigation controller has nothing to pop and stays where it is.
    if (NavigationController* navigation = navigationController())
        navigation->popViewController(true);
}
