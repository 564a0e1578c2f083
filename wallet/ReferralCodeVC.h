#pragma once

#include "app/ViewControllerWithTitle.h"
#include "app/core/ReferralSettingModel.h"
#include "ui/DonePopupVCDelegate.h"

#include <QList>
#include <QPointer>
#include <optional>

class QLabel;
class QPushButton;
class CustomButton;

// Referral points: what they are worth, converting them into wallet money, and
// sharing the invitation with the user's code.
class ReferralCodeVC : public ViewControllerWithTitle, public DonePopupVCDelegate {
    Q_OBJECT
public:
    ReferralCodeVC(const QString& titleKey, const QColor& statusColor);

    QPointer<QWidget> dashedView;
    QPointer<QLabel> myPointsTitleLabel;
    QPointer<QLabel> myPointsLabel;
    QPointer<QLabel> collectPointsTitleLabel;
    QPointer<QLabel> pointsCollectionInfoLabel;
    QPointer<QLabel> shareAppTitleLabel;
    QPointer<QLabel> copyAppLinkLabel;
    QPointer<CustomButton> collectPointsButton;
    QPointer<QLabel> shareAppOnSocialLabel;
    QList<QPointer<QPushButton>> shareButtons; // tags 1 to 5
    // The first referral rules of the metadata at creation; none without them.
    std::optional<ReferralSettingModel> settings;

    void showPoints();
    void collectPoints();
    void convertPoints();
    void getUserProfile();
    QString shareSentence() const;
    void copyAppLink();
    void shareOnSocial(int tag);
    void didTapDoneButton(DoneTypes type) override;

    // What the points are worth in SAR: the rate for each whole exchange unit, and 0
    // without a unit size (nothing is divided by zero).
    static double pointsValue(qint64 points, qint64 exchangePoint, double exchangeRate);

protected:
    void viewDidLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setupViews();
    qint64 points() const;
    qint64 exchangePoint() const;
};
