/*
 * Stacks an up button, a text and a down button, and moves an index through a list of texts. The
 * clicks run the same two step methods that are public to callers: they check the end, move the
 * index, refresh the label and then call valueChanged. setValues replaces list and index together
 * and stays silent.
 */
#include "ui/IncrementDecrementPickerView.h"

#include "ui/AppColors.h"
#include "ui/AppFont.h"

#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

IncrementDecrementPickerView::IncrementDecrementPickerView(QWidget* parent)
    : QWidget(parent)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    content = new QWidget(this);
    // The name ties the white background to this widget; a sheet without a selector would also
    // cascade to the buttons and the label.
    content->setObjectName(QStringLiteral("stepperContent"));
    content->setAttribute(Qt::WA_StyledBackground);
    content->setStyleSheet(QStringLiteral("#stepperContent { background: white; }"));
    outer->addWidget(content);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);
    up = new QToolButton(content);
    up->setArrowType(Qt::UpArrow);
    down = new QToolButton(content);
    down->setArrowType(Qt::DownArrow);
    label = new QLabel(content);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(AppFont::font(AppFont::Weight::medium, 18));
    label->setStyleSheet(QStringLiteral("color: %1;").arg(AppColors::navy().name()));
    layout->addWidget(up, 0, Qt::AlignHCenter);
    layout->addWidget(label);
    layout->addWidget(down, 0, Qt::AlignHCenter);
    connect(up, &QToolButton::clicked, this, &IncrementDecrementPickerView::incrementValue);
    connect(down, &QToolButton::clicked, this, &IncrementDecrementPickerView::decrementValue);
}

void IncrementDecrementPickerView::setValues(const QStringList& values, int selectedIndex)
{
    list = values;
    // An index outside the list would show nothing sensible: keep it inside.
    index = list.isEmpty() ? 0 : qBound(0, selectedIndex, int(list.size()) - 1);
    showCurrent();
}

void IncrementDecrementPickerView::incrementValue()
{
    // For an empty list the limit is -1, so index 0 returns here and list.at is not reached.
    if (index >= list.size() - 1)
        return;
    ++index;
    showCurrent();
    if (valueChanged)
        valueChanged(list.at(index));
}

void IncrementDecrementPickerView::decrementValue()
{
    if (index <= 0)
        return;
    --index;
    showCurrent();
    if (valueChanged)
        valueChanged(list.at(index));
}

void IncrementDecrementPickerView::showCurrent()
{
    // An empty list leaves index 0 without an entry, which clears the label.
    label->setText(index < list.size() ? list.at(index) : QString());
}
