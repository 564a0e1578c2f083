/*
 * Takes the name from the virtual metaObject(), so a call through the base answers for the
 * subclass.
 */
#include "ui/BaseTableViewCellWithIdentifier.h"

BaseTableViewCellWithIdentifier::BaseTableViewCellWithIdentifier(QWidget* parent)
    : QWidget(parent)
{
}

QString BaseTableViewCellWithIdentifier::reuseIdentifier() const
{
    return QString::fromLatin1(metaObject()->className());
}
