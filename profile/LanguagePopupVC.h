#pragma once

#include "app/BasePopupVC.h"
#include "ui/KVXCheckBoxDelegate.h"

#include <QPointer>
#include <memory>

class CricleCheckBox;
class KVXCheckBoxGroup;
class QLabel;

// The language choice: Arabic or English. Choosing the other language stores it, turns
// the layout direction and rebuilds the home root, which takes this popup with it.
class LanguagePopupVC : public BasePopupVC, public KVXCheckBoxDelegate {
    Q_OBJECT
public:
    LanguagePopupVC();

    QPointer<CricleCheckBox> arabicCircleCheckBox;
    QPointer<QLabel> ArabicLanguageLabel;
    QPointer<CricleCheckBox> englishCircleCheckBox;
    QPointer<QLabel> englishLanguageLabel;
    std::shared_ptr<KVXCheckBoxGroup> radioGroup;

    void didTap(KVXCheckBox* checkBox) override;
    QWidget* card() const { return cardView; }

protected:
    void viewDidLoad() override;
    // A tap on a language's name taps its box.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyLanguage(KVXCheckBox* tapped);
    QPointer<QWidget> cardView;
    QPointer<QLabel> pressedLabel;
};
