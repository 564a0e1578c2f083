/*
 * Fills the card while the view loads: a row whose stretch pushes the close button to the trailing
 * end, and below it a frameless, read-only text area. The text is read once, during viewDidLoad(),
 * so assigning it later does not change what is shown.
 */
#include "ui/ReadMorePopupVC.h"

#include "platform/uikit/ImageAssets.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/Localization.h"

#include <QHBoxLayout>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

ReadMorePopupVC::ReadMorePopupVC()
    : PopupScreen(false)
{
}

void ReadMorePopupVC::viewDidLoad()
{
    PopupScreen::viewDidLoad();
    closer = new QToolButton;
    closer->setIcon(ImageAssets::icon(QStringLiteral("dismiss-button")));
    closer->setIconSize(QSize(28, 28));
    closer->setAccessibleName(L(QStringLiteral("close")));
    closer->setAutoRaise(true);
    connect(closer, &QToolButton::clicked, this, &ReadMorePopupVC::close);
    auto* top = new QHBoxLayout;
    top->addStretch(1);
    top->addWidget(closer);
    cardLayout()->addLayout(top);

    view_ = new QTextEdit;
    view_->setReadOnly(true);
    view_->setFrameStyle(0);
    view_->setFont(AppFont::font(AppFont::Weight::regular, 16));
    view_->setStyleSheet(QStringLiteral("QTextEdit { color: %1; background: transparent; }")
                             .arg(AppColors::navy().name()));
    view_->setMinimumHeight(420);
    // Set as plain text, so any markup in it shows literally. An unset text gives an empty area.
    view_->setPlainText(text.value_or(QString()));
    cardLayout()->addWidget(view_);
}
