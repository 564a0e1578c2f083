/*
 * Replaces the look of Qt's calendar while leaving its date logic in charge. The constructor sets
 * the locale and formats and puts a month bar above the grid, showPage fills that bar, and
 * paintCell draws the day cells itself. A chevron only asks the base class to turn the page; the
 * currentPageChanged signal that follows leads to showPage, so a page turned in another way
 * updates the bar too. The selection and the allowed range live in the base class and are read
 * from it whenever they are needed.
 */
#include "ui/CalendarView.h"

#include "app/core/NumberText.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTableView>
#include <QTextCharFormat>

namespace {
QColor weekendColour()
{
    return AppColors::fromHex(QStringLiteral("#C2410C"));
}
} // namespace

CalendarView::CalendarView(QWidget* parent)
    : QCalendarWidget(parent)
{
    // The digit setting picks the language as well: the locale set here supplies the day names of
    // the header row and the month name in showPage.
    const bool arabic = NumberText::usesArabicIndicDigits();
    setLocale(arabic ? QLocale(QLocale::Arabic, QLocale::SaudiArabia)
                     : QLocale(QLocale::English, QLocale::UnitedStates));
    setFirstDayOfWeek(Qt::Sunday);
    setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // Arabic's short day names are its full ones, too wide for a seventh of a phone.
    setHorizontalHeaderFormat(
        arabic ? QCalendarWidget::SingleLetterDayNames : QCalendarWidget::ShortDayNames);
    setGridVisible(false);
    setNavigationBarVisible(false);
    setSelectionMode(QCalendarWidget::SingleSelection);

    QTextCharFormat header;
    header.setFont(AppFont::font(AppFont::Weight::medium, 13));
    header.setForeground(AppColors::secondaryText());
    header.setBackground(Qt::white);
    setHeaderTextFormat(header);
    // Qt numbers the days from Monday = 1 to Sunday = 7, so this loop covers the week whatever its
    // first day is.
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day) {
        QTextCharFormat format;
        format.setForeground(isWeekend(Qt::DayOfWeek(day)) ? weekendColour() : AppColors::navy());
        format.setBackground(Qt::white);
        setWeekdayTextFormat(Qt::DayOfWeek(day), format);
    }

    // The grid is an inner table reachable only by Qt's internal object name; should the lookup
    // find nothing, its styling is skipped and the calendar still works. The transparent selection
    // keeps the table from painting over the circle that paintCell draws.
    if (auto* table = findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"))) {
        table->setStyleSheet(QStringLiteral("QTableView { background: white; border: none; "
                                            "selection-background-color: transparent; "
                                            "outline: 0; }"));
        table->setFrameShape(QFrame::NoFrame);
    }

    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("calendarMonthBar"));
    bar->setAttribute(Qt::WA_StyledBackground);
    // Selecting by object name keeps this background off the label and buttons inside the bar.
    bar->setStyleSheet(QStringLiteral("#calendarMonthBar { background: white; }"));
    bar->setFixedHeight(44);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(4, 0, 4, 0);
    previous = new QPushButton(bar);
    next = new QPushButton(bar);
    month = new QLabel(bar);
    month->setAlignment(Qt::AlignCenter);
    month->setFont(AppFont::font(AppFont::Weight::semiBold, 17));
    month->setStyleSheet(QStringLiteral("color: %1;").arg(AppColors::navy().name()));
    // The chevrons point the way the months go: in a right-to-left line both marks
    // are drawn mirrored by the text layout itself.
    previous->setText(QString(QChar(0x2039)));
    next->setText(QString(QChar(0x203A)));
    for (QPushButton* button : { previous, next }) {
        button->setFixedSize(44, 44);
        button->setCursor(Qt::PointingHandCursor);
        button->setFont(AppFont::font(AppFont::Weight::semiBold, 28));
        button->setStyleSheet(
            QStringLiteral("QPushButton { background: transparent; border: none; color: %1; }"
                           "QPushButton:disabled { color: %2; }")
                .arg(AppColors::main().name(), AppColors::lightGray().name()));
    }
    row->addWidget(previous);
    // The label takes all the stretch, which holds the chevrons at the two ends and the title
    // centred between them.
    row->addWidget(month, 1);
    row->addWidget(next);
    if (auto* box = qobject_cast<QBoxLayout*>(layout()))
        box->insertWidget(0, bar);
    connect(previous, &QPushButton::clicked, this, &QCalendarWidget::showPreviousMonth);
    connect(next, &QPushButton::clicked, this, &QCalendarWidget::showNextMonth);
    connect(this, &QCalendarWidget::currentPageChanged, this, &CalendarView::showPage);
    connect(this, &QCalendarWidget::selectionChanged, this, [this] { update(); });

    // The month bar, then the day names and six weeks in rows of one height.
    setMinimumHeight(44 + 7 * cellHeight);
    // The width follows the parent; the height stays at the size hint, raised to the minimum above
    // where that is larger: 44 + 7 * 44 = 352 px.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The signal comes only when the page changes, so the first title has to be set by hand.
    showPage(yearShown(), monthShown());
}

void CalendarView::showEvent(QShowEvent* event)
{
    QCalendarWidget::showEvent(event);
    // The range may have changed since the page was last turned.
    showPage(yearShown(), monthShown());
}

bool CalendarView::isWeekend(Qt::DayOfWeek day)
{
    return day == Qt::Friday || day == Qt::Saturday;
}

void CalendarView::showPage(int year, int shownMonth)
{
    month->setText(QStringLiteral("%1 %2").arg(
        locale().standaloneMonthName(shownMonth), NumberText::localized(QString::number(year))));
    // Both tests compare first days of months. With a minimum of 10 March, March gives 1 March >
    // 10 March, false, and the way back is closed; April gives true. With a maximum of 31 March, 1
    // April is past it, so March cannot be left forwards.
    const QDate first(year, shownMonth, 1);
    previous->setEnabled(first > minimumDate());
    next->setEnabled(first.addMonths(1) <= maximumDate());
}

void CalendarView::paintCell(QPainter* painter, const QRect& rect, QDate date) const
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillRect(rect, Qt::white);
    // Comparing months without the year is enough, because the six weeks of a page cannot reach
    // the same month of another year.
    const bool shownMonth = date.month() == monthShown();
    const bool allowed = date >= minimumDate() && date <= maximumDate();
    const bool chosen = date == selectedDate();
    const bool today = date == QDate::currentDate();
    // The circle fits the smaller side of the cell, at most cellHeight, less a 2 px margin all
    // round: a 45 by 44 cell gives 44 - 4 = 40.
    const int side = std::min({ rect.width(), rect.height(), cellHeight }) - 4;
    // QRect::center() names a whole pixel, and the added half moves to that pixel's middle: in a
    // cell 45 px wide starting at 0, 22 - 20 + 0.5 puts the circle from 2.5 to 42.5.
    const QRectF circle(
        rect.center().x() - side / 2.0 + 0.5, rect.center().y() - side / 2.0 + 0.5, side, side);
    QColor text = isWeekend(Qt::DayOfWeek(date.dayOfWeek())) ? weekendColour() : AppColors::navy();
    // The filled circle wins over the ring when today is also the chosen day. Days of neighbouring
    // months get neither.
    if (chosen && shownMonth) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(AppColors::navy());
        painter->drawEllipse(circle);
        text = Qt::white;
    } else if (today && shownMonth) {
        painter->setPen(QPen(AppColors::main(), 1.5));
        painter->setBrush(Qt::NoBrush);
        painter->drawEllipse(circle);
    }
    // Runs after the circles so that grey overrides the colours set above: today outside the
    // allowed range keeps its ring but has a grey number.
    if (!shownMonth)
        text = QColor(0xD6, 0xDB, 0xE3);
    else if (!allowed)
        text = AppColors::lightGray();
    painter->setPen(text);
    painter->setFont(
        AppFont::font(chosen || today ? AppFont::Weight::semiBold : AppFont::Weight::regular, 16));
    painter->drawText(rect, Qt::AlignCenter, NumberText::integer(date.day()));
    painter->restore();
}
