#pragma once

#include "auth/core/VerifyUserItemType.h"
#include "ui/BaseTableViewCell.h"

#include <QPointer>

class QLabel;
class QPushButton;

// One row of the verification list: icon, title, current value, and the verified
// mark or the verify button.
class VerifyTableViewCell : public BaseTableViewCell {
    Q_OBJECT
public:
    static constexpr int rowHeight = 60;

    explicit VerifyTableViewCell(QWidget* parent = nullptr);

    QPointer<QLabel> verfiyTypeImage;
    QPointer<QLabel> verifyTitleLabel;
    QPointer<QLabel> verifyDescLabel;
    QPointer<QLabel> verfiyImage;
    QPointer<QPushButton> verfiyButton;
    // Held weakly; a VerficationTableViewCellDelegate.
    QPointer<QObject> delegate;

    // Fills the row for item from the current user.
    void fill(VerifyUserItemType item);
    void verfiy();
};
