/*
 * Builds a title and two option areas, and keeps each area's border as dynamic properties that
 * OptionArea reads back when it paints. A tap stores isMale and calls updateSelection(), which
 * writes the properties of both areas and repaints them. A screen that changes isMale, markColor
 * or markWidth itself has to call updateSelection() afterwards, as the fields alone change nothing
 * on screen.
 */
#include "ui/GenderView.h"

#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/Localization.h"
#include "ui/TapAction.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// Dynamic properties, not declared ones: an area that lacks them reads as width 0 with an invalid
// colour.
const char* widthProperty = "borderWidth";
const char* colourProperty = "borderColor";

// A white rounded area that draws the border kept in its properties.
class OptionArea : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const qreal width = GenderView::borderWidth(this);
        // A pen is centred on its outline, so the box shrinks by half the width on each side to
        // keep the border inside the widget. Width 1 on a 100 by 48 area gives a 99 by 47 box.
        const QRectF box = QRectF(rect()).adjusted(width / 2, width / 2, -width / 2, -width / 2);
        // A QPen of width 0 would still draw a hairline, so no border needs Qt::NoPen.
        p.setPen(width > 0 ? QPen(GenderView::borderColor(this), width) : QPen(Qt::NoPen));
        p.setBrush(Qt::white);
        p.drawRoundedRect(box, 10, 10);
    }
};

QLabel* optionLabel(QWidget* area)
{
    auto* label = new QLabel(area);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(AppFont::font(AppFont::Weight::medium, 16));
    // The layout is installed on the area itself, and a widget takes only one, so this is called
    // once per area.
    auto* layout = new QHBoxLayout(area);
    layout->setContentsMargins(8, 0, 8, 0);
    layout->addWidget(label);
    return label;
}

} // namespace

GenderView::GenderView(QWidget* parent)
    : QWidget(parent)
{
    contentView = new QWidget(this);
    auto* fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(contentView);
    contentView->setAutoFillBackground(false);
    setAutoFillBackground(false);

    auto* column = new QVBoxLayout(contentView);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    titleLabel = new QLabel(contentView);
    titleLabel->setFont(AppFont::font(AppFont::Weight::medium, 16));
    QPalette title = titleLabel->palette();
    title.setColor(QPalette::WindowText, AppColors::header());
    titleLabel->setPalette(title);
    column->addWidget(titleLabel);
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    maleButton = new OptionArea(contentView);
    femaleButton = new OptionArea(contentView);
    for (QWidget* area : { maleButton.data(), femaleButton.data() }) {
        area->setFixedHeight(48);
        area->setProperty(widthProperty, 0.0);
        area->setProperty(colourProperty, AppColors::main());
        // Equal stretch gives both options the same share of the row, whatever the length of their
        // texts.
        row->addWidget(area, 1);
    }
    maleLabel = optionLabel(maleButton);
    femaleLabel = optionLabel(femaleButton);
    column->addLayout(row);

    maleLabel->setText(L(QStringLiteral("Male")));
    femaleLabel->setText(L(QStringLiteral("Female")));
    titleLabel->setText(L(QStringLiteral("gender_title")));

    // The tap actions hold a guarded pointer, so one that runs after the view is gone does
    // nothing.
    QPointer<GenderView> self(this);
    addTapAction(maleButton, [self]() {
        if (!self)
            return;
        self->isMale = true;
        self->updateSelection();
    });
    addTapAction(femaleButton, [self]() {
        if (!self)
            return;
        self->isMale = false;
        self->updateSelection();
    });
}

void GenderView::updateSelection()
{
    // Set for calls from a screen as well as for taps, so showing a preset value also makes
    // hasChoice() true.
    choiceShown = true;
    // A markColor nobody set is an invalid QColor and stands for the brand colour.
    const QColor mark = markColor.isValid() ? markColor : AppColors::main();
    for (QWidget* area : { maleButton.data(), femaleButton.data() })
        area->setProperty(colourProperty, mark);
    // Both areas carry the colour and the width alone tells them apart: with isMale true and
    // markWidth 1 the widths are 1 and 0.
    maleButton->setProperty(widthProperty, isMale ? markWidth : 0.0);
    femaleButton->setProperty(widthProperty, isMale ? 0.0 : markWidth);
    // Changing a dynamic property does not repaint the widget, so both areas are asked to.
    maleButton->update();
    femaleButton->update();
}

void GenderView::styleButtons()
{
    // Brings back the unmarked look the constructor gives; hasChoice() is false until the next
    // updateSelection().
    choiceShown = false;
    for (QWidget* area : { maleButton.data(), femaleButton.data() }) {
        area->setProperty(colourProperty, AppColors::main());
        area->setProperty(widthProperty, 0.0);
        area->update();
    }
}

qreal GenderView::borderWidth(const QWidget* area)
{
    return area ? area->property(widthProperty).toReal() : 0;
}

QColor GenderView::borderColor(const QWidget* area)
{
    return area ? area->property(colourProperty).value<QColor>() : QColor();
}
