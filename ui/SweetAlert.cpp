/*
 * Builds, lays out, animates and tears down a modal card over the key window. The shorter
 * showAlert() forms lead to the longest, which joins the window, resets the card, picks the icon,
 * makes the buttons, lays them out and starts the entrance. A click goes through pressed() to
 * closeAlert(), which runs userAction, fades the view out and then cleans up. The shown, closing
 * and laying flags keep layouts and closes from running at the wrong time, and one flag common to
 * all alerts tells whether an action is running.
 */
#include "ui/SweetAlert.h"

#include "ui/AppFont.h"

#include "platform/uikit/Animations.h"
#include "platform/uikit/ColorContrast.h"
#include "platform/uikit/ImageAssets.h"
#include "platform/uikit/Window.h"
#include "ui/AppColors.h"
#include "ui/CancelAnimatedView.h"
#include "ui/InfoAnimatedView.h"
#include "ui/SuccessAnimatedView.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QLoggingCategory>
#include <QPainter>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QSequentialAnimationGroup>
#include <QTextEdit>
#include <QtMath>

namespace {
Q_LOGGING_CATEGORY(sweetAlertLog, "tavro.ui.alert")

bool& callingUserAction()
{
    // One flag serves all alerts; it is handed out by reference so that closeAlert() can set it.
    static bool calling = false;
    return calling;
}

// Lines wrap between words at the given width, and 100000 is merely height enough for them to run
// into. A single word longer than the width can come back wider than asked.
QSize textSize(const QFont& font, const QString& text, int width)
{
    const QFontMetrics metrics(font);
    return metrics
        .boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap | Qt::AlignCenter, text)
        .size();
}
} // namespace

SweetAlert::SweetAlert()
{
    content = new QWidget(this);
    // The title and the subtitle have no parent until setupContentView() puts them into the card.
    title = new QLabel;
    subTitle = new QTextEdit;
    setAttribute(Qt::WA_StyledBackground, false);
    // An effect on the alert itself fades the dimmed background and the card as one; alpha has no
    // other store.
    opacity = new QGraphicsOpacityEffect(this);
    opacity->setOpacity(1);
    setGraphicsEffect(opacity);
    if (QWidget* screen = Window::keyWindow())
        resize(screen->size());
    else
        resize(Window::phoneWidth, Window::phoneHeight);
}

bool SweetAlert::isCallingUserAction()
{
    return callingUserAction();
}

qreal SweetAlert::alpha() const
{
    return opacity->opacity();
}

void SweetAlert::setAlpha(qreal value)
{
    opacity->setOpacity(value);
}

void SweetAlert::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, qRound(255 * kBakcgroundTansperancy)));
}

SweetAlert* SweetAlert::showAlert(const QString& titleText)
{
    // The null subtitle makes the last form skip the subtitle's font and text, so it stays empty
    // and the layout hides it.
    return showAlert(titleText, QString(), AlertStyle::none());
}

SweetAlert* SweetAlert::showAlert(
    const QString& titleText, const QString& subTitleText, const AlertStyle& style)
{
    return showAlert(titleText, subTitleText, style, QStringLiteral("Ok"), Action {});
}

SweetAlert* SweetAlert::showAlert(const QString& titleText, const QString& subTitleText,
    const AlertStyle& style, const QString& buttonTitle, Action action)
{
    showAlert(titleText, subTitleText, style, buttonTitle, defaultButtonColor, Action {});
    // Stored after the call because the longer form writes its own empty Action into userAction;
    // set earlier, this one would be lost.
    userAction = std::move(action);
    return this;
}

SweetAlert* SweetAlert::showAlert(const QString& titleText, const QString& subTitleText,
    const AlertStyle& style, const QString& buttonTitle, const QColor& buttonColor, Action action)
{
    showAlert(titleText, subTitleText, style, buttonTitle, buttonColor, QString(), Action {});
    userAction = std::move(action);
    return this;
}

SweetAlert* SweetAlert::showAlert(const QString& titleText, const QString& subTitleText,
    const AlertStyle& style, const QString& buttonTitle, const QColor& buttonColor,
    const QString& otherButtonTitle, Action action)
{
    showAlert(titleText, subTitleText, style, buttonTitle, buttonColor, otherButtonTitle,
        defaultOtherButtonColor, Action {});
    userAction = std::move(action);
    return this;
}

SweetAlert* SweetAlert::showAlert(const QString& titleText, const QString& subTitleText,
    const AlertStyle& style, const QString& buttonTitle, const QColor& buttonColor,
    const QString& otherButtonTitle, const QColor& otherButtonColor, Action action)
{
    Window* window = Window::keyWindow();
    if (!window || (buttonTitle.isEmpty() && otherButtonTitle.isEmpty())) {
        // Nothing could close it: it is not shown and goes at once.
        qCWarning(sweetAlertLog) << "alert not shown:" << (window ? "no button" : "no key window");
        // An alert already on screen stays as it is. A new one is deleted when control returns to
        // the event loop, so the returned pointer is good only until then.
        if (!shown)
            deleteLater();
        return this;
    }
    userAction = std::move(action);
    window->addSubview(this);
    window->bringSubviewToFront(this);
    setGeometry(window->rect());
    // Set once the view is in place, so on a first show a layout pass caused by placing it does
    // nothing. From here on closeAlert() accepts a close.
    shown = true;
    closing = false;

    setupContentView();
    setupTitleLabel();
    setupSubtitleTextView();

    switch (style.kind) {
    case AlertStyle::Kind::success:
        icon = new SuccessAnimatedView;
        break;
    case AlertStyle::Kind::error:
        icon = new CancelAnimatedView;
        break;
    case AlertStyle::Kind::warning:
        icon = new InfoAnimatedView;
        break;
    case AlertStyle::Kind::none:
        // An icon kept from an earlier show would still take its room at the top of the card.
        if (icon)
            icon->deleteLater();
        icon = nullptr;
        break;
    case AlertStyle::Kind::customImage: {
        const QPixmap image
            = ImageAssets::pixmap(style.imageFile, QSize(kAnimatedViewHeight, kAnimatedViewHeight));
        // Without a pixmap no label is made, and a first show then leaves no gap for the picture.
        if (!image.isNull()) {
            picture = new QLabel;
            picture->setPixmap(image);
            picture->setAlignment(Qt::AlignCenter);
        }
        break;
    }
    }

    title->setText(titleText);
    if (!subTitleText.isNull()) {
        // Arabic set on the Latin face's lines crowds them: led by the Arabic face, the
        // lines are as tall as Arabic letters need.
        QFont font = subTitle->font();
        // The usual family stays in the list behind the Arabic one, to supply characters that one
        // lacks.
        QStringList families { kFont };
        if (subTitleText.isRightToLeft())
            families.prepend(AppFont::families(AppFont::Family::somar).constLast());
        font.setFamilies(families);
        subTitle->setFont(font);
        subTitle->setPlainText(subTitleText);
    }
    // This acts on the paragraph at the cursor rather than on the widget, so it comes after the
    // text.
    subTitle->setAlignment(Qt::AlignCenter);

    // Deletion is deferred because this can run inside a button's own click, when the action shows
    // the alert again; that button must outlive its signal.
    for (QPushButton* button : std::as_const(buttonList))
        button->deleteLater();
    buttonList.clear();
    if (!buttonTitle.isEmpty())
        buttonList.append(makeButton(buttonTitle, buttonColor, 0));
    // The tag belongs to the role, not the position: a lone other button still has tag 1 and
    // reports false.
    if (!otherButtonTitle.isEmpty())
        buttonList.append(makeButton(otherButtonTitle, otherButtonColor, 1));

    resizeAndRelayout();
    // An alert shown from within an action skips the entrance: a new one already stands at opacity
    // 1 and scale 1, so only its icon has to start.
    if (isCallingUserAction()) {
        if (icon)
            icon->animate();
    } else {
        animateAlert();
    }
    return this;
}

QPushButton* SweetAlert::makeButton(const QString& text, const QColor& colour, int tag)
{
    auto* button = new QPushButton(text);
    button->setFlat(true);
    button->setProperty("tag", tag);
    // A plain button's title at the platform's size for buttons; it sizes the button.
    QFont font(kFont);
    font.setPixelSize(17);
    button->setFont(font);
    // The title reads on whatever colour the button is given.
    button->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; border: none; "
                       "border-radius: 5px; color: %2; padding: 0; }")
            .arg(colour.name(QColor::HexArgb),
                ColorContrast::firstReadable(colour, { AppColors::white(), AppColors::navy() })
                    .name()));
    connect(button, &QPushButton::clicked, this, [this, button] { pressed(button); });
    return button;
}

void SweetAlert::pressed(QPushButton* button)
{
    closeAlert(button->property("tag").toInt());
}

void SweetAlert::setupContentView()
{
    // The name confines the border and background to the card; a bare rule would reach its
    // children too.
    content->setObjectName(QStringLiteral("sweetAlertCard"));
    content->setAttribute(Qt::WA_StyledBackground);
    content->setStyleSheet(
        QStringLiteral("#sweetAlertCard { background: white; border-radius: 5px; "
                       "border: 0.5px solid rgb(204, 204, 204); }"));
    // The labels outlive a card: cleanUpAlert() takes them out of the old one, and this moves them
    // into the current one.
    title->setParent(content);
    subTitle->setParent(content);
    content->setParent(this);
    content->show();
}

void SweetAlert::setupTitleLabel()
{
    title->setText(QString());
    title->setWordWrap(false);
    title->setAlignment(Qt::AlignCenter);
    QFont font(kFont);
    font.setPixelSize(25);
    title->setFont(font);
    title->setStyleSheet(QStringLiteral("color: rgb(87, 87, 87); background: transparent;"));
}

void SweetAlert::setupSubtitleTextView()
{
    // Emptied on each show, since a null subtitle leaves the text alone and the previous one would
    // reappear.
    subTitle->setPlainText(QString());
    subTitle->setReadOnly(true);
    subTitle->setFrameStyle(0);
    // textSize() knows of no document margin; with one, the lines would be narrower than measured
    // and could wrap into more of them.
    subTitle->document()->setDocumentMargin(0);
    subTitle->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    subTitle->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont font(kFont);
    font.setPixelSize(16);
    subTitle->setFont(font);
    subTitle->setStyleSheet(
        QStringLiteral("QTextEdit { color: rgb(121, 121, 121); background: transparent; }"));
}

void SweetAlert::viewDidLayoutSubviews()
{
    // resizeAndRelayout() resizes this view, which can lead back here; laying stops that loop.
    if (shown && !laying)
        resizeAndRelayout();
}

void SweetAlert::resizeAndRelayout()
{
    laying = true;
    if (QWidget* host = parentWidget())
        resize(host->size());
    const int W = kContentWidth;
    const int T = W - 2 * kWidthMargin;
    // y runs down the card as parts are placed. With an icon, a title and a subtitle 20 high it
    // goes 20, 100, 140, 180; the buttons start at 190, and with 20 high text the card comes to
    // 230.
    int y = KTopMargin;
    if (icon) {
        icon->setParent(content);
        icon->setGeometry(
            (W - kAnimatedViewHeight) / 2, KTopMargin, kAnimatedViewHeight, kAnimatedViewHeight);
        icon->show();
        y += kAnimatedViewHeight + kHeightMargin;
    }
    if (picture) {
        picture->setParent(content);
        picture->setGeometry(
            (W - kAnimatedViewHeight) / 2, y, kAnimatedViewHeight, kAnimatedViewHeight);
        picture->show();
        y += kAnimatedViewHeight + kHeightMargin;
    }
    if (!title->text().isEmpty()) {
        title->setGeometry(kWidthMargin, y, T, kTitleHeight);
        title->show();
        y += kTitleHeight + kHeightMargin;
    } else {
        title->hide();
    }
    const QString subText = subTitle->toPlainText();
    if (!subText.isEmpty()) {
        subTitleHeight = textSize(subTitle->font(), subText, T).height() + kHeightMargin;
        subTitle->setGeometry(kWidthMargin, y, T, subTitleHeight);
        subTitle->show();
        y += subTitleHeight + kHeightMargin;
    } else {
        subTitle->hide();
    }

    QList<QSize> sizes;
    for (QPushButton* button : std::as_const(buttonList))
        sizes.append(textSize(button->font(), button->text(), T));
    // Each button is its text plus 20, with 10 between two. Texts of 30 and 50 make a row of 130,
    // so x starts at 85 and the second button, at 145, ends at 215, leaving 85 on the right as
    // well.
    int rowWidth = sizes.isEmpty() ? 20 : sizes[0].width() + 20;
    if (sizes.size() == 2)
        rowWidth = sizes[0].width() + sizes[1].width() + 10 + 40;
    y += kHeightMargin;
    int x = (W - rowWidth) / 2;
    for (int i = 0; i < buttonList.size(); ++i) {
        QPushButton* button = buttonList[i];
        button->setParent(content);
        button->setGeometry(x, y, sizes[i].width() + 20, sizes[i].height() + 10);
        button->show();
        x += sizes[i].width() + 20 + 10;
    }
    // The first button's text height stands for the row: 10 more for the button's padding, 10 for
    // the margin below.
    int H = y + (sizes.isEmpty() ? 0 : sizes[0].height()) + 10 + 10;
    // Only the subtitle gives way. A height of 380 is 80 too much: a subtitle of 180 shrinks to
    // 100, the buttons move up by 80, and textViewHeight() reports the reduced figure.
    if (H > kMaxHeight) {
        const int excess = H - kMaxHeight;
        subTitleHeight -= excess;
        subTitle->resize(subTitle->width(), subTitleHeight);
        for (QPushButton* button : std::as_const(buttonList))
            button->move(button->x(), button->y() - excess);
        H = kMaxHeight;
    }
    // This is the frame at full size. Applying the current scale again keeps a relayout during the
    // bounce from making the card jump.
    cardFrame = QRect((width() - W) / 2, (height() - H) / 2, W, H);
    setCardScale(scale);
    laying = false;
}

void SweetAlert::setCardScale(qreal value)
{
    scale = value;
    // Before the first layout there is no frame to scale; the value is kept and
    // resizeAndRelayout() applies it.
    if (cardFrame.isEmpty())
        return;
    // The card's outline grows and shrinks about its centre; its content stays put.
    const QSizeF size = QSizeF(cardFrame.size()) * scale;
    // Taken from the QRectF because QRect's own centre is rounded to whole pixels. A 300 by 230
    // card at 1.1 becomes 330 by 253 around the same point.
    const QPointF centre = QRectF(cardFrame).center();
    content->setGeometry(QRectF(
        centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(), size.height())
                             .toRect());
}

void SweetAlert::animateAlert()
{
    setAlpha(0);
    auto* fadeIn = new QPropertyAnimation(this, "alpha");
    fadeIn->setStartValue(0.0);
    fadeIn->setEndValue(1.0);
    fadeIn->setDuration(100);
    Animations::run(fadeIn, {});

    setCardScale(0.9);
    auto* bounce = new QSequentialAnimationGroup;
    // Each step starts where the one before ended, or the card would jump. The bounce takes 400
    // ms, while the fade is over after 100.
    const struct {
        qreal from, to;
        int ms;
    } steps[] = { { 0.9, 1.1, 200 }, { 1.1, 0.9, 100 }, { 0.9, 1.0, 100 } };
    for (const auto& step : steps) {
        auto* animation = new QPropertyAnimation(this, "cardScale");
        animation->setStartValue(step.from);
        animation->setEndValue(step.to);
        animation->setDuration(step.ms);
        bounce->addAnimation(animation);
    }
    // The alert may be gone before the bounce ends. The icon waits for that end, so its own
    // animation plays on a card at rest.
    QPointer<SweetAlert> self(this);
    Animations::run(bounce, [self] {
        if (!self)
            return;
        self->setCardScale(1.0);
        if (self->icon)
            self->icon->animate();
    });
}

void SweetAlert::closeAlert(int buttonIndex)
{
    // Further clicks during the fade are ignored, so the action does not run twice for one close.
    if (closing || !shown)
        return;
    closing = true;
    if (userAction) {
        callingUserAction() = true;
        // A copy: the action may show this alert again and replace it.
        const Action action = userAction;
        action(buttonIndex == 0);
        callingUserAction() = false;
    }
    auto* fadeOut = new QPropertyAnimation(this, "alpha");
    // Starting from the present opacity avoids a flash when the alert is closed while still fading
    // in.
    fadeOut->setStartValue(alpha());
    fadeOut->setEndValue(0.0);
    fadeOut->setDuration(500);
    fadeOut->setEasingCurve(QEasingCurve::OutQuad);
    QPointer<SweetAlert> self(this);
    Animations::run(fadeOut, [self] {
        if (!self)
            return;
        self->hide();
        self->setParent(nullptr);
        self->cleanUpAlert();
        // shown holds until the fade is over, so isShown() stays true meanwhile and closing alone
        // turns away a second close.
        self->shown = false;
        self->deleteLater();
    });
}

void SweetAlert::cleanUpAlert()
{
    if (icon)
        icon->deleteLater();
    icon = nullptr;
    buttonList.clear(); // they go with the card
    // Taken out before the card goes, or they would be deleted with it and titleLabel() and
    // subTitleTextView() would dangle.
    title->setParent(nullptr);
    subTitle->setParent(nullptr);
    content->deleteLater();
    // A new empty card keeps contentView() valid until the alert itself is deleted.
    content = new QWidget(this);
    title->setParent(this);
    subTitle->setParent(this);
    title->hide();
    subTitle->hide();
}
