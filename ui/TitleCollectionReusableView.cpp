#include "ui/TitleCollectionReusableView.h"

#include "ui/AppFont.h"

#include <QLabel>
#include <QVBoxLayout>

TitleCollectionReusableView::TitleCollectionReusableView(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 8, 16, 8);
    titleLabel = new QLabel(this);
    titleLabel->setFont(AppFont::font(AppFont::Weight::bold, 18));
    layout->addWidget(titleLabel);
}
