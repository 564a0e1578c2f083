#pragma once

#include "platform/uikit/ViewController.h"
#include "ui/AlertStyle.h"
#include "ui/AnimatableView.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <functional>

class QGraphicsOpacityEffect;
class QLabel;
class QPushButton;
class QTextEdit;

// A self-drawn alert laid over the whole key window on a dimmed background: a white
// card with an optional animated icon or a picture, a title, a wrapped subtitle and
// one or two buttons. It is never presented: its view is added to the key window.
// userAction is told true when the first button closed it, false for the other one.
// A closed alert deletes itself once it has faded out.
class SweetAlert : public ViewController {
    Q_OBJECT
    Q_PROPERTY(qreal alpha READ alpha WRITE setAlpha)
    Q_PROPERTY(qreal cardScale READ cardScale WRITE setCardScale)
public:
    using Action = std::function<void(bool isFirstButton)>;

    static constexpr qreal kBakcgroundTansperancy = 0.7;
    static constexpr int KTopMargin = 20;
    static constexpr int kHeightMargin = 10;
    static constexpr int kWidthMargin = 10;
    static constexpr int kAnimatedViewHeight = 70;
    static constexpr int kTitleHeight = 30;
    static constexpr int kMaxHeight = 300;
    static constexpr int kContentWidth = 300;
    static inline const QString kFont = QStringLiteral("Helvetica");
    static inline const QColor defaultButtonColor { 174, 222, 244 };
    static inline const QColor defaultOtherButtonColor { 255, 0, 0 };

    SweetAlert();

    // The show forms, each filling in defaults for the next; a null subTitle is none.
    SweetAlert* showAlert(const QString& title);
    SweetAlert* showAlert(const QString& title, const QString& subTitle, const AlertStyle& style);
    SweetAlert* showAlert(const QString& title, const QString& subTitle, const AlertStyle& style,
        const QString& buttonTitle, Action action);
    SweetAlert* showAlert(const QString& title, const QString& subTitle, const AlertStyle& style,
        const QString& buttonTitle, const QColor& buttonColor, Action action);
    SweetAlert* showAlert(const QString& title, const QString& subTitle, const AlertStyle& style,
        const QString& buttonTitle, const QColor& buttonColor, const QString& otherButtonTitle,
        Action action);
    SweetAlert* showAlert(const QString& title, const QString& subTitle, const AlertStyle& style,
        const QString& buttonTitle, const QColor& buttonColor, const QString& otherButtonTitle,
        const QColor& otherButtonColor, Action action);

    // Closes the alert as if the button with that tag (0 first, 1 other) was pressed.
    void closeAlert(int buttonIndex);

    // True only while some alert runs its userAction.
    static bool isCallingUserAction();

    QWidget* contentView() const { return content; }
    QLabel* titleLabel() const { return title; }
    QTextEdit* subTitleTextView() const { return subTitle; }
    QList<QPushButton*> buttons() const { return buttonList; }
    AnimatableView* animatedView() const { return icon; }
    QLabel* imageView() const { return picture; }
    int textViewHeight() const { return subTitleHeight; }
    bool isShown() const { return shown; }

    qreal alpha() const;
    void setAlpha(qreal value);
    qreal cardScale() const { return scale; }
    void setCardScale(qreal value);

protected:
    void viewDidLayoutSubviews() override;
    void paintEvent(QPaintEvent* event) override;

private:
    void pressed(QPushButton* button);
    void setupContentView();
    void setupTitleLabel();
    void setupSubtitleTextView();
    void resizeAndRelayout();
    void animateAlert();
    void cleanUpAlert();
    QPushButton* makeButton(const QString& text, const QColor& colour, int tag);

    QWidget* content = nullptr;
    QLabel* title = nullptr;
    QTextEdit* subTitle = nullptr;
    QList<QPushButton*> buttonList;
    QPointer<AnimatableView> icon;
    QPointer<QLabel> picture;
    int subTitleHeight = 90;
    Action userAction;
    QGraphicsOpacityEffect* opacity = nullptr;
    QRect cardFrame;
    qreal scale = 1;
    bool shown = false;
    bool closing = false;
    bool laying = false;
};
