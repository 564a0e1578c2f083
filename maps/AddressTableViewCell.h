#pragma once

#include "maps/LocationTableViewCell.h"

#include <QPointer>

class AddressTableViewCell;
class QPushButton;

// Told of the buttons of an address row.
class AddressTableViewCellDelegate {
public:
    virtual ~AddressTableViewCellDelegate() = default;
    virtual void didTapDelete(AddressTableViewCell* cell) = 0;
    virtual void didTapEdit(AddressTableViewCell* cell) = 0;
};

// A saved address row with its edit and delete buttons.
class AddressTableViewCell : public LocationTableViewCell {
    Q_OBJECT
public:
    static inline const QString reuseIdentifier = QStringLiteral("AddressTableViewCell");

    explicit AddressTableViewCell(QWidget* parent = nullptr);

    QPushButton* deleteButton() const { return remove; }
    QPushButton* editButton() const { return edit; }
    // An AddressTableViewCellDelegate; held weakly.
    QPointer<QObject> delegate;

    void deleteAddress();
    void editAddress();

private:
    AddressTableViewCellDelegate* receiver() const;
    QPushButton* remove;
    QPushButton* edit;
};
