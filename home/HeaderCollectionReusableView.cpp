/*
 * Lays out a single label that fills the header, with no margins around it.
 */
#include "home/HeaderCollectionReusableView.h"

#include <QLabel>
#include <QVBoxLayout>

HeaderCollectionReusableView::HeaderCollectionReusableView(QWidget* parent)
    : QWidget(parent)
    , label(new QLabel(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label);
}
