/*
 * Builds a bill row once in the constructor; configure then replaces only the two texts, so the
 * same view can be refilled. The content widget fills the outer one without margins, and both get
 * the same white background and rounding.
 */
#include "ui/PriceView.h"

#include "platform/PriceModel.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/Localization.h"
#include "ui/MeasureType.h"
#include "ui/ViewStyle.h"

#include <QHBoxLayout>
#include <QLabel>

PriceView::PriceView(QWidget* parent)
    : QWidget(parent)
{
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    contentView = new QWidget(this);
    outer->addWidget(contentView);
    auto* layout = new QHBoxLayout(contentView);
    layout->setContentsMargins(16, 10, 16, 10);
    titleLabel = new QLabel(contentView);
    titleLabel->setFont(AppFont::font(AppFont::Weight::medium, 15));
    valueLabel = new QLabel(contentView);
    valueLabel->setFont(AppFont::font(AppFont::Weight::bold, 15));
    QPalette palette = valueLabel->palette();
    palette.setColor(QPalette::WindowText, AppColors::navy());
    valueLabel->setPalette(palette);
    layout->addWidget(titleLabel);
    // The stretch pushes title and value to opposite ends; the layout mirrors them in a
    // right-to-left interface.
    layout->addStretch();
    layout->addWidget(valueLabel);
    for (QWidget* view : { static_cast<QWidget*>(this), contentView.data() })
        ViewStyle::of(view)->setBackgroundColor(AppColors::white());
    setMinimumHeight(44);
}

void PriceView::configure(const PriceModel& model)
{
    // The title is a key to look up, while the value is already text and only goes through its
    // measure's format.
    titleLabel->setText(L(model.title));
    valueLabel->setText(format(model.measure, model.value));
}

void PriceView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Rounded at the size it has now, as the row's capsule is.
    ViewStyle::of(this)->setRounded(true);
    // The content covers the whole row, so left square it would paint over the outer widget's
    // rounded corners.
    ViewStyle::of(contentView)->setRounded(true);
}
