#pragma once

#include "ui/BaseTableViewCell.h"

#include <QPointer>

class QLabel;

// One notification: its title (unused), its text and its date.
class NotificationTableViewCell : public BaseTableViewCell {
    Q_OBJECT
public:
    explicit NotificationTableViewCell(QWidget* parent = nullptr);

    QPointer<QLabel> dateLabel;
    QPointer<QLabel> messageDescLabel;
    QPointer<QLabel> messageTitleLabel;

    // "dd-MM-yyyy , hh:mm a" in the device's zone of a UTC "yyyy-MM-dd'T'HH:mm:ss" text
    // (fractions dropped), in the locale of the layout direction; else the text as cut.
    static QString displayDate(const QString& creationDate);
};
