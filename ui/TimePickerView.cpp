#include "ui/TimePickerView.h"

#include "app/core/NumberText.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/DatePicker.h"
#include "ui/IncrementDecrementPickerView.h"
#include "ui/Localization.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

TimePickerView::TimePickerView(QWidget* parent)
    : QWidget(parent)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    content = new QWidget(this);
    content->setObjectName(QStringLiteral("timePickerContent"));
    content->setAttribute(Qt::WA_StyledBackground);
    content->setStyleSheet(QStringLiteral("#timePickerContent { background: white; }"));
    outer->addWidget(content);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);

    header = new QLabel(L(QStringLiteral("time")), content);
    header->setFont(AppFont::font(AppFont::Weight::semiBold, 18));
    header->setStyleSheet(QStringLiteral("color: %1;").arg(AppColors::navy().name()));
    layout->addWidget(header);

    // The phone's wheels: hour, minute and day period in the screen's digits ("ص"/"م"
    // in the Arabic interface), hours first from the left in either language.
    picker = new DatePicker(DatePicker::Mode::time, content);
    picker->setTime(QTime::currentTime());
    layout->addWidget(picker);

    auto* steppers = new QHBoxLayout;
    hours = new IncrementDecrementPickerView(content);
    minutes = new IncrementDecrementPickerView(content);
    amPm = new IncrementDecrementPickerView(content);
    QStringList hourTexts;
    for (int hour = 1; hour <= 12; ++hour)
        hourTexts.append(NumberText::integer(hour));
    QStringList minuteTexts;
    for (int minute = 0; minute < 60; ++minute)
        minuteTexts.append(NumberText::localized(QString::asprintf("%02d", minute)));
    hours->setValues(hourTexts, 0);
    minutes->setValues(minuteTexts, 0);
    amPm->setValues({ NumberText::localized(QStringLiteral("AM")),
                        NumberText::localized(QStringLiteral("PM")) },
        0);
    for (IncrementDecrementPickerView* stepper : { hours, minutes, amPm }) {
        // The reported time is the picker's alone: steppers that would seem to set it
        // but do not are kept off screen.
        stepper->hide();
        steppers->addWidget(stepper);
    }
    layout->addLayout(steppers);
}
