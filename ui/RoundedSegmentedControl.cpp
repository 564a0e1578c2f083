/*
 * Shows a row of flat buttons over a movable selector, and rebuilds all of it in updateView() when
 * the title colours, selector colour or padding change. The tabs come from sectionTypes, so
 * nothing appears until the host fills that list and calls updateView(). A tap or setIndex()
 * recolours the titles, records the selection and slides the selector through the selectorX
 * property. A resize refits the stack, the titles and the radius, and places the selector again
 * unless a slide is running.
 */
#include "ui/RoundedSegmentedControl.h"

#include "platform/uikit/Animations.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QPushButton>

RoundedSegmentedControl::RoundedSegmentedControl(QWidget* parent)
    : QWidget(parent)
    , buttonTitles { QStringLiteral("Segment 1"), QStringLiteral("Segment 2") }
    , selectorFill(AppColors::main())
{
    setMinimumHeight(56);
    commonInit();
}

void RoundedSegmentedControl::commonInit()
{
    if (buttonTitles.isEmpty())
        buttonTitles = { QStringLiteral("Segment 1"), QStringLiteral("Segment 2") };
    buttonList.clear();
    updateView();
}

void RoundedSegmentedControl::setTextColor(const QColor& colour)
{
    text = colour;
    updateView();
}

void RoundedSegmentedControl::setSelectorColor(const QColor& colour)
{
    selectorFill = colour;
    updateView();
}

void RoundedSegmentedControl::setSelectorTextColor(const QColor& colour)
{
    selectorText = colour;
    updateView();
}

void RoundedSegmentedControl::setTitles(const QString& value)
{
    titleText = value;
    buttonTitles = value.split(QLatin1Char(','));
    updateView();
}

void RoundedSegmentedControl::setBackgroundColorForControl(const QColor& colour)
{
    background = colour;
    // paintEvent() reads this colour directly, so a repaint is enough and the buttons are kept.
    update();
}

void RoundedSegmentedControl::setPadding(double value)
{
    inset = value;
    updateView();
}

QColor RoundedSegmentedControl::titleColor(const QPushButton* button)
{
    // Reads back what setTitleStyle() stored, because the style sheet offers no way to ask for its
    // colour. A null button gives an invalid colour.
    return button ? button->property("titleColor").value<QColor>() : QColor();
}

void RoundedSegmentedControl::setTitleStyle(QPushButton* button, const QColor& colour)
{
    button->setProperty("titleColor", colour);
    button->setStyleSheet(
        // The title's 4 px above and below are insets, not a clip: a title taller than
        // the band between them still shows whole, centred on the selector.
        QStringLiteral("QPushButton { color: %1; background: transparent; border: none; "
                       "padding: 0px 8px; }")
            .arg(colour.name(QColor::HexArgb)));
}

void RoundedSegmentedControl::updateView()
{
    // The list is emptied right after its buttons are deleted, so it holds no dangling pointers;
    // selector and stack are QPointers and turn null by themselves. The sweep after them deletes
    // every direct child widget still left, including one a host placed inside this control.
    for (QPushButton* button : std::as_const(buttonList))
        delete button;
    buttonList.clear();
    delete selector;
    delete stack;
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
    selectorLeading = nullptr;
    selectorWidth = nullptr;
    // Without sections there is no stack and no selector, and paintEvent() draws nothing. The
    // selected index is kept for the next rebuild.
    if (sectionTypes.isEmpty()) {
        update();
        return;
    }
    // Keep the selection inside the tabs.
    selected = qBound(0, selected, int(sectionTypes.size()) - 1);
    for (int i = 0; i < sectionTypes.size(); ++i) {
        // Made inside the control, so that a reader knows it as a segment from the start.
        auto* button = new QPushButton(sectionTypeTitle(sectionTypes.at(i)), this);
        // The tag is the tab's position from 0, not the raw value of its section type; the
        // delegate receives this number.
        button->setProperty("tag", i);
        button->setFlat(true);
        button->setCursor(Qt::PointingHandCursor);
        setTitleFont(button, AppFont::font(AppFont::Weight::medium, 20));
        setTitleStyle(button, text);
        connect(button, &QPushButton::clicked, this, [this, button] { buttonTapped(button); });
        buttonList.append(button);
    }
    // Before the first layout the control has no height yet: its minimum stands in.
    const int shownHeight = height() > 0 ? height() : minimumHeight();
    cornerRadius = shownHeight / 2;
    setTitleStyle(buttonList.at(selected), selectorText);

    stack = new QWidget(this);
    auto* row = new QHBoxLayout(stack);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (QPushButton* button : std::as_const(buttonList)) {
        // An ignored width hint with equal stretch gives the tabs equal shares however long their
        // titles are.
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        row->addWidget(button, 1);
    }
    // The padding is cut to whole pixels: 12.9 becomes 12.
    const int pad = int(inset);
    stack->setGeometry(rect().adjusted(pad, pad, -pad, -pad));
    stack->show();
    // Lays the row out now instead of at the next event, because fitTitles() and placeSelector()
    // read the buttons' widths and positions straight away.
    row->activate();
    fitTitles();

    selector = new QWidget(this);
    selector->setAttribute(Qt::WA_StyledBackground);
    // The selector is lower than the control by the padding on both sides, so its radius is
    // smaller: at a height of 56 and a padding of 12 it is (56 - 24) / 2 = 16, against 28 for the
    // control.
    selector->setStyleSheet(QStringLiteral("background: %1; border-radius: %2px;")
                                .arg(selectorFill.name(QColor::HexArgb))
                                .arg((shownHeight - 2 * pad) / 2));
    selectorLeading = buttonList.at(selected);
    selectorWidth = buttonList.at(selected);
    placeSelector();
    selector->show();
    // The selector was created after the stack and would cover the titles, so the stack is brought
    // back in front.
    stack->raise();
    update();
}

void RoundedSegmentedControl::placeSelector()
{
    if (!selector || !stack || !selectorLeading || !selectorWidth)
        return;
    const QRect band = stack->geometry();
    // A button's x counts from the stack, the selector's from the control. In a control 300 wide
    // with a padding of 12, two tabs are 138 wide each, and the second puts the selector at 12 +
    // 138 = 150.
    const int x = stack->x() + selectorLeading->x();
    selector->setGeometry(x, band.y(), selectorWidth->width(), band.height());
}

int RoundedSegmentedControl::selectorX() const
{
    return selector ? selector->x() : 0;
}

void RoundedSegmentedControl::setSelectorX(int x)
{
    // The slide calls this at each step. Only x changes; y and the size come from placeSelector().
    if (selector)
        selector->move(x, selector->y());
}

void RoundedSegmentedControl::moveSelector(QPushButton* button)
{
    // Jumps without a slide, and leaves the selected index and the title colours as they are.
    selectorLeading = button;
    placeSelector();
}

void RoundedSegmentedControl::animateSelector(QPushButton* button)
{
    if (!selector || !stack || !button)
        return;
    const int from = selector->x();
    // Tied to the new button before the slide starts, so that placeSelector() at its end lands
    // there.
    selectorLeading = button;
    const int to = stack->x() + button->x();
    auto* slide = new QPropertyAnimation(this, "selectorX");
    slide->setStartValue(from);
    slide->setEndValue(to);
    slide->setDuration(selectorMs);
    animating = true;
    // The control may be destroyed before the slide ends; the weak pointer lets the callback
    // notice.
    QPointer<RoundedSegmentedControl> self(this);
    Animations::run(slide, [self] {
        if (!self)
            return;
        self->animating = false;
        // The end value was worked out when the slide began. Placing the selector again corrects
        // it if the control was resized meanwhile.
        self->placeSelector();
    });
}

void RoundedSegmentedControl::buttonTapped(QPushButton* tapped)
{
    for (int i = 0; i < buttonList.size(); ++i) {
        QPushButton* button = buttonList.at(i);
        setTitleStyle(button, text);
        if (button == tapped) {
            selected = i;
            animateSelector(button);
            setTitleStyle(button, selectorText);
            // The selected index and colour are already new when the listener is told, but the
            // tapped title's font is not yet. Tapping the tab that is already selected tells it
            // again.
            if (CustomSegmentedControlDelegate* listener = segmentDelegate())
                listener->segmentDidChange(button->property("tag").toInt());
        }
        setTitleFont(button,
            button == tapped ? AppFont::font(AppFont::Weight::bold, 22)
                             : AppFont::font(AppFont::Weight::medium, 20));
    }
    fitTitles();
}

void RoundedSegmentedControl::setTitleFont(QPushButton* button, const QFont& font)
{
    // Keeps the font at its full size. fitTitles() starts from this copy each time, so repeated
    // fits do not shrink a title further and a wider control lets it grow back.
    button->setProperty("titleFont", font);
    button->setFont(font);
}

void RoundedSegmentedControl::fitTitles()
{
    // A title wider than its segment would be cut at both ends: every title steps down
    // by the one factor the widest needs (12 px at the least), so that the tabs keep one
    // size between them and the chosen tab stays as much larger as its font makes it.
    constexpr int horizontalPadding = 16; // the title style's 8 px on each side
    // With a room of 84 and a widest title of 112 the factor is 0.75: a 20 px title becomes 15 px
    // and a 22 px one int(16.5) = 16 px.
    qreal scale = 1.0;
    for (QPushButton* button : std::as_const(buttonList)) {
        const QFont font = button->property("titleFont").value<QFont>();
        // A button with no real width yet has a room of zero or less; it takes no part in the
        // scale and skips the stepping below.
        const int room = button->width() - horizontalPadding;
        const int advance = QFontMetrics(font).horizontalAdvance(button->text());
        if (room > 0 && advance > room)
            scale = qMin(scale, qreal(room) / advance);
    }
    for (QPushButton* button : std::as_const(buttonList)) {
        QFont font = button->property("titleFont").value<QFont>();
        const int room = button->width() - horizontalPadding;
        font.setPixelSize(qMax(12, int(font.pixelSize() * scale)));
        // Text does not scale exactly with its size: finish in single steps.
        while (room > 0 && font.pixelSize() > 12
            && QFontMetrics(font).horizontalAdvance(button->text()) > room)
            font.setPixelSize(font.pixelSize() - 1);
        button->setFont(font);
    }
}

void RoundedSegmentedControl::setIndex(int index)
{
    // Before updateView() has built any buttons every index is out of range, so the call does
    // nothing and is not remembered.
    if (index < 0 || index >= buttonList.size())
        return;
    for (QPushButton* button : std::as_const(buttonList))
        setTitleStyle(button, text);
    selected = index;
    animateSelector(buttonList.at(index));
    setTitleStyle(buttonList.at(index), selectorText);
}

void RoundedSegmentedControl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (stack) {
        const int pad = int(inset);
        stack->setGeometry(rect().adjusted(pad, pad, -pad, -pad));
        // The buttons need their new widths before the titles are measured against them.
        stack->layout()->activate();
        fitTitles();
        // The pill and its selector are round at the height the control is shown
        // with, not at the one it had (or stood in for) when it was built.
        if (height() > 0 && cornerRadius != height() / 2) {
            cornerRadius = height() / 2;
            if (selector)
                selector->setStyleSheet(QStringLiteral("background: %1; border-radius: %2px;")
                                            .arg(selectorFill.name(QColor::HexArgb))
                                            .arg(qMax(0, height() - 2 * pad) / 2));
        }
        // A running slide sets the selector's x itself; its end callback places the selector at
        // the new size.
        if (!animating)
            placeSelector();
    }
}

void RoundedSegmentedControl::paintEvent(QPaintEvent*)
{
    if (sectionTypes.isEmpty() && buttonList.isEmpty() && !stack)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    painter.fillPath(path, background);
}
