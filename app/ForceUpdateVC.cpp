/*
 * Builds a screen with a centred hint and one button, and sends a press on that button to the
 * configured store address. The layout is created once in viewDidLoad, while the button's style is
 * rebuilt on each resize because its rounding depends on its height.
 */
#include "app/ForceUpdateVC.h"

#include "app/core/UrlOpener.h"
#include "platform/AppConfig.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/Localization.h"

#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

ForceUpdateVC::ForceUpdateVC() = default;

void ForceUpdateVC::viewDidLoad()
{
    QWidget* root = view();
    // A plain child widget does not paint its palette's window colour unless this is on.
    root->setAutoFillBackground(true);
    QPalette palette = root->palette();
    palette.setColor(QPalette::Window, AppColors::white());
    root->setPalette(palette);

    auto* layout = new QVBoxLayout(root);
    layout->setContentsMargins(32, 120, 32, 80);
    layout->setSpacing(32);
    hint = new QLabel(root);
    hint->setObjectName(QStringLiteral("updateHintLabel"));
    hint->setWordWrap(true);
    hint->setAlignment(Qt::AlignCenter);
    hint->setFont(AppFont::font(AppFont::Weight::medium, 18));
    hint->setText(L(QStringLiteral("update_hint_sentence")));
    // Equal stretches above and below centre the hint in the space left over by the button.
    layout->addStretch(1);
    layout->addWidget(hint);
    layout->addStretch(1);

    button = new QPushButton(root);
    button->setObjectName(QStringLiteral("updateButton"));
    button->setText(L(QStringLiteral("update")));
    button->setFont(AppFont::font(AppFont::Weight::medium, 17));
    button->setMinimumHeight(50);
    layout->addWidget(button);
    connect(button, &QPushButton::clicked, this, &ForceUpdateVC::updateApp);
}

void ForceUpdateVC::resizeEvent(QResizeEvent* event)
{
    ViewController::resizeEvent(event);
    // A resize can arrive before viewDidLoad has created the button.
    if (!button)
        return;
    // Rounded ends: a corner radius of half the button's height.
    button->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none;"
                                         " border-radius: %2px; }")
                              .arg(AppColors::main().name())
                              .arg(button->height() / 2));
}

void ForceUpdateVC::updateApp()
{
    // A missing, empty or malformed address makes the press do nothing.
    const QUrl url(AppConfig::current().valueOr(AppConfig::storeUrl), QUrl::StrictMode);
    if (!url.isValid() || url.isEmpty())
        return;
    if (UrlOpener::canOpen(url))
        UrlOpener::open(url);
}
