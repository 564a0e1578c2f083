/*
 * Lays out a chat's title row: a back button, then the name above the typing line in a column that
 * takes the remaining width. The labels start empty and are filled through their accessors.
 */
#include "chat/ChatHeaderView.h"

#include "platform/uikit/ImageAssets.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/Localization.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

ChatHeaderView::ChatHeaderView(QWidget* parent)
    : QWidget(parent)
    , nameLabel(new QLabel)
    , typingLabel(new QLabel)
    , back(new QToolButton)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 4, 8, 4);
    back->setIcon(ImageAssets::icon(QStringLiteral("back")));
    back->setAutoRaise(true);
    back->setAccessibleName(L(QStringLiteral("Back")));
    // The handler is looked up at each click, so it can be replaced after construction, and an
    // empty one is simply skipped.
    connect(back, &QToolButton::clicked, this, [this] {
        if (didTapOnBack)
            didTapOnBack();
    });
    auto* texts = new QVBoxLayout;
    texts->setSpacing(0);
    nameLabel->setFont(AppFont::font(AppFont::Weight::bold, 20));
    QPalette p = nameLabel->palette();
    p.setColor(QPalette::WindowText,
        AppColors::asset(QStringLiteral("Header Color")).value_or(AppColors::header()));
    nameLabel->setPalette(p);
    // Plain text shows a name containing markup literally.
    nameLabel->setTextFormat(Qt::PlainText);
    typingLabel->setTextFormat(Qt::PlainText);
    texts->addWidget(nameLabel);
    texts->addWidget(typingLabel);
    row->addWidget(back);
    row->addLayout(texts, 1);
}
