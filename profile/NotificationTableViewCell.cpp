/*
 * Shows one notification as a column of wrapping labels and turns its creation time into display
 * text. The labels start empty and the list fills them; displayDate() is static, so it needs no
 * cell.
 */
#include "profile/NotificationTableViewCell.h"

#include "ui/AppFont.h"
#include "ui/RightToLeft.h"

#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QTimeZone>
#include <QVBoxLayout>

NotificationTableViewCell::NotificationTableViewCell(QWidget* parent)
    : BaseTableViewCell(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(6);
    messageTitleLabel = new QLabel(this);
    messageDescLabel = new QLabel(this);
    dateLabel = new QLabel(this);
    for (QLabel* label : { messageTitleLabel.data(), messageDescLabel.data(), dateLabel.data() }) {
        // Keeps "<" and "&" in a message as typed; by default a label may take such text for
        // markup.
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        column->addWidget(label);
    }
    // A hidden label takes no space in the column.
    messageTitleLabel->hide();
    messageDescLabel->setFont(AppFont::font(AppFont::Weight::medium, 15));
    dateLabel->setFont(AppFont::font(AppFont::Weight::regular, 13));
    dateLabel->setStyleSheet(QStringLiteral("color: #6B7280;"));
    awakeFromNib();
    setSelectionStyle(SelectionStyle::none);
}

QString NotificationTableViewCell::displayDate(const QString& creationDate)
{
    QString text = creationDate;
    const QStringList parts = text.split(u'.');
    int filled = 0;
    for (const QString& part : parts)
        filled += part.isEmpty() ? 0 : 1;
    // "10:00:00.123" has two filled parts and loses its fraction. "10:00:00." has one, so it stays
    // whole, does not parse and comes back unchanged.
    if (filled >= 2)
        text = parts.first();
    const QLocale locale(isRightToLeftLayout() ? QStringLiteral("ar_EG") : QStringLiteral("en_US"));
    QDateTime date = locale.toDateTime(text, QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"));
    if (!date.isValid())
        return text;
    // Marks the parsed clock time as UTC without shifting it; toLocalTime() does the shift. At
    // UTC+3, 22:30 becomes 01:30 AM on the next day.
    date.setTimeZone(QTimeZone::utc());
    // Qt's "AP" is the phone's "a": the day period as the locale writes it, "PM" in English.
    return locale.toString(date.toLocalTime(), QStringLiteral("dd-MM-yyyy , hh:mm AP"));
}
