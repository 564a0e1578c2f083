#pragma once

#include "auth/core/VerificationRecord.h"
#include "auth/core/VerifyUserItemType.h"

#include <QPointer>
#include <QWidget>
#include <optional>

class QLabel;
class QPushButton;

// A read-only card of one verification item: icon, title, value and a verified or
// unverified badge. Never a button.
class VerificationMethodView : public QWidget {
    Q_OBJECT
public:
    explicit VerificationMethodView(QWidget* parent = nullptr);

    QPointer<QLabel> verfiyTypeImage;
    QPointer<QLabel> verifyTitleLabel;
    QPointer<QLabel> verifyDescLabel;
    QPointer<QLabel> verfiyImage;
    QPointer<QPushButton> verfiyButton;
    QPointer<QWidget> contentView;

    // Without a record the card shows the current user; with one, that person only.
    void configure(VerifyUserItemType type, const std::optional<VerificationRecord>& record = {});
    // A trip's captain (none: the current user).
    void configure(VerifyUserItemType type, const std::optional<TripDriverModel>& captain);
    // The badge's image name as last set ("verified", "unverified").
    QString badgeName() const { return badge; }

private:
    QString badge;
};
