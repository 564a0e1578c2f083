#include "home/SearchCollectionReusableView.h"

#include "auth/core/AppUser.h"
#include "platform/uikit/ImageAssets.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/BidiText.h"
#include "ui/Localization.h"
#include "ui/ViewStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

SearchCollectionReusableView::SearchCollectionReusableView(QWidget* parent)
    : QWidget(parent)
    , title(new QLabel(this))
    , button(new QPushButton(this))
{
    ViewStyle::of(this)->setBackgroundColor(AppColors::white());
    ViewStyle::of(this)->setCornerRadius(12);
    ViewStyle::of(this)->addCardShadow();
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 0, 16, 0);
    const QString greeting = L(QStringLiteral("where_do_you_want_to_go"));
    // The name is drawn isolated inside the greeting; it is read as it is.
    title->setText(BidiText::arg(greeting, firstName()));
    title->setAccessibleName(greeting.arg(firstName()));
    title->setFont(AppFont::font(AppFont::Weight::semiBold, 20));
    // A long first name wraps to a second line; the greeting keeps its size.
    title->setWordWrap(true);
    QPalette palette = title->palette();
    palette.setColor(QPalette::WindowText, AppColors::header());
    title->setPalette(palette);
    row->addWidget(title, 1);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
    button->raise();
    // The button covers the header: it is what a screen reader finds, named by the greeting.
    button->setAccessibleName(title->accessibleName());
    connect(button, &QPushButton::clicked, this, &SearchCollectionReusableView::didTapAction);
}

QString SearchCollectionReusableView::firstName()
{
    const auto& user = AppUser::shared().userData();
    if (!user || !user->name)
        return QString();
    return user->name->section(QLatin1Char(' '), 0, 0);
}

void SearchCollectionReusableView::didTapAction()
{
    if (onTap)
        onTap();
}

void SearchCollectionReusableView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    button->setGeometry(rect());
}
