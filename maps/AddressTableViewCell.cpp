#include "maps/AddressTableViewCell.h"

#include "ui/Localization.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

AddressTableViewCell::AddressTableViewCell(QWidget* parent)
    : LocationTableViewCell(parent)
    , remove(new QPushButton(this))
    , edit(new QPushButton(this))
{
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch(1);
    edit->setText(L(QStringLiteral("edit")));
    remove->setText(L(QStringLiteral("delete")));
    edit->setStyleSheet(QStringLiteral("QPushButton { color: #3DA0D8; border: 1px solid #3DA0D8; "
                                       "border-radius: 8px; padding: 4px 14px; }"));
    remove->setStyleSheet(QStringLiteral("QPushButton { color: #E53935; border: 1px solid #E53935; "
                                         "border-radius: 8px; padding: 4px 14px; }"));
    buttons->addWidget(edit);
    buttons->addWidget(remove);
    if (auto* column = qobject_cast<QBoxLayout*>(layout()))
        column->addLayout(buttons);
    connect(remove, &QPushButton::clicked, this, &AddressTableViewCell::deleteAddress);
    connect(edit, &QPushButton::clicked, this, &AddressTableViewCell::editAddress);
}

AddressTableViewCellDelegate* AddressTableViewCell::receiver() const
{
    return dynamic_cast<AddressTableViewCellDelegate*>(delegate.data());
}

void AddressTableViewCell::deleteAddress()
{
    if (AddressTableViewCellDelegate* d = receiver())
        d->didTapDelete(this);
}

void AddressTableViewCell::editAddress()
{
    if (AddressTableViewCellDelegate* d = receiver())
        d->didTapEdit(this);
}
