#include "ui/TimerView.h"

#include "app/core/NumberText.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

TimerView::TimerView(QWidget* parent)
    : QWidget(parent)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    content = new QWidget(this);
    content->setObjectName(QStringLiteral("timerContent"));
    content->setAttribute(Qt::WA_StyledBackground);
    outer->addWidget(content);
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(14, 6, 14, 6);
    row->setSpacing(8);
    timerText = new QLabel(display(0), content);
    timerText->setFont(AppFont::font(AppFont::Weight::bold, 14));
    descText = new QLabel(content);
    descText->setFont(AppFont::font(AppFont::Weight::regular, 18));
    const QString colour = AppColors::header().name();
    timerText->setStyleSheet(QStringLiteral("color: %1;").arg(colour));
    descText->setStyleSheet(QStringLiteral("color: %1;").arg(colour));
    row->addWidget(descText);
    row->addWidget(timerText);
    setFixedHeight(40);
    content->setStyleSheet(
        QStringLiteral("#timerContent { background: white; border-radius: %1px; }")
            .arg(height() / 2));
}

TimerView::~TimerView()
{
    stopTimer();
}

QString TimerView::display(qint64 remainingMs)
{
    const qint64 seconds = remainingMs / 1000; // towards zero
    return NumberText::localized(QString::asprintf("%02lld:%02lld", seconds / 60, seconds % 60));
}

void TimerView::start(const QDateTime& from, int minutes, std::function<void()> onFinished)
{
    onTimerFinished = std::move(onFinished);
    const QDateTime due = from.addSecs(qint64(minutes) * 60);
    remainingAtStart = Clock::shared().currentDateTime().msecsTo(due);
    startedAt = Clock::shared().now();
    stopTimer();
    if (remainingAtStart <= 0) {
        if (onTimerFinished)
            onTimerFinished();
        return;
    }
    timerText->setText(display(remainingAtStart));
    schedule();
}

qint64 TimerView::remainingMs() const
{
    return remainingAtStart - (Clock::shared().now() - startedAt);
}

void TimerView::stopTimer()
{
    timer.cancel();
    timer = {};
}

void TimerView::schedule()
{
    // The context ends the tick with the view.
    timer = Clock::shared().schedule(tickMs, this, [this] { tick(); });
}

void TimerView::tick()
{
    const qint64 left = remainingMs();
    if (left <= 0) {
        stopTimer();
        timerText->setText(display(0));
        if (onTimerFinished)
            onTimerFinished();
        return;
    }
    timerText->setText(display(left));
    schedule();
}
