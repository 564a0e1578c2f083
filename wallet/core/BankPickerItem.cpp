/*
 * Picks the bank's name by layout direction; a missing name gives empty text.
 */
#include "wallet/core/BankPickerItem.h"

#include <QGuiApplication>

QString BankPickerItem::name() const
{
    const bool rightToLeft = QGuiApplication::layoutDirection() == Qt::RightToLeft;
    return (rightToLeft ? bank.nameLT : bank.nameEN).value_or(QString());
}
