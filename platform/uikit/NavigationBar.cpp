/*
 * Draws a screen's top bar and keeps it in step with the navigation item of the controller on
 * show. showItems() chooses the controller and listens to its item; refresh() rebuilds the
 * buttons, the title and the back button from the item and the look, then calls layoutRow() to
 * place them. The look's setters run through refresh() too. The bar makes and deletes its own
 * buttons, but title views and custom views are borrowed from the items and must be released
 * undeleted.
 */
#include "platform/uikit/NavigationBar.h"

#include "platform/uikit/ColorContrast.h"

#include "platform/uikit/BarButtonItem.h"
#include "platform/uikit/ImageAssets.h"
#include "platform/uikit/NavigationItem.h"
#include "platform/uikit/ViewController.h"

#include <QEvent>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <algorithm>

namespace {
constexpr int iconSize = 24;

QFont defaultTitleFont()
{
    QFont font;
    font.setPixelSize(17);
    font.setWeight(QFont::DemiBold);
    return font;
}

QPixmap chevron(const QColor& colour)
{
    QPixmap pixmap(iconSize, iconSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath path;
    // Two strokes in the 24 by 24 box, from (15, 4) to the tip at (7, 12) and back to (15, 20): 8
    // across and 8 down each, so they meet at a right angle.
    path.moveTo(15, 4);
    path.lineTo(7, 12);
    path.lineTo(15, 20);
    painter.drawPath(path);
    return pixmap;
}

QString cssColour(const QColor& colour)
{
    return QStringLiteral("rgba(%1,%2,%3,%4)")
        .arg(colour.red())
        .arg(colour.green())
        .arg(colour.blue())
        .arg(colour.alphaF());
}
// The tint, or where it would vanish into the bar, a colour that stands out on it.
QColor itemTint(const NavigationBarAppearance& look)
{
    QColor fill = look.backgroundColor;
    // Without a fill of its own the bar shows what lies beneath it, so there is no known colour to
    // measure against and the tint is used as it is.
    if (look.transparent || !fill.isValid() || fill.alpha() == 0)
        return look.tintColor;
    // Contrast is defined for opaque colours, so a see-through fill is measured as if solid. The
    // tint is tried first, then the title colour, then black or white.
    fill.setAlpha(255);
    return ColorContrast::firstReadable(
        fill, { look.tintColor, look.titleColor }, ColorContrast::largeTextOrIcon);
}

// Places the bar's title label between the sides (its text is the whole title).
void placeTitle(QLabel* title, const QString& fullTitle, QFont font, int barWidth, int barHeight,
    int centredRoom, int sideRoom, int leftUsed)
{
    // A long title first steps down in size, then takes the room between the sides,
    // then wraps to a second line at a word; only a title too long for two lines ends
    // in an ellipsis.
    constexpr int smallest = 13;
    // A font sized in points reports a pixel size of -1; QFontInfo gives the pixels it really
    // takes.
    const int largest = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    title->setWordWrap(false);
    title->setText(fullTitle);
    const auto widthAt = [&fullTitle](QFont f, int size) {
        f.setPixelSize(size);
        return QFontMetrics(f).horizontalAdvance(fullTitle);
    };
    const auto place = [title, barHeight](int x, int w, int h) {
        title->setGeometry(x, (barHeight - h) / 2, std::max(0, w), h);
    };
    int size = largest;
    if (size > smallest) {
        const int full = widthAt(font, size);
        if (full > centredRoom) {
            // A text's width grows nearly in proportion to its size: the search starts
            // at the size that proportion gives, so only a few sizes are measured (each
            // one opens a face).
            size = std::clamp(int(qint64(largest) * centredRoom / full), smallest, largest - 1);
            // The estimate is corrected both ways: up while the next size fits, then down while
            // the text is too wide. The largest size is already known not to fit, so the first
            // loop stays below it. A text 300 wide at 17 pixels with room for 260 starts at 17 *
            // 260 / 300, cut to 14; size 15 would need about 265, so 14 stays.
            while (size + 1 < largest && widthAt(font, size + 1) <= centredRoom)
                ++size;
            while (size > smallest && widthAt(font, size) > centredRoom)
                --size;
        }
    }
    font.setPixelSize(size);
    title->setFont(font);
    const QFontMetrics metrics(font);
    const int lineHeight = std::min(metrics.height(), barHeight);
    // The 2 spare pixels count against the room: a text 239 wide needs 241 and is not centred in
    // 240.
    const int needed = metrics.horizontalAdvance(fullTitle) + 2;
    if (needed <= centredRoom) {
        place((barWidth - needed) / 2, needed, lineHeight);
        return;
    }
    // Starts 8 pixels past the left side; sideRoom has already left out 8 at both ends.
    const int x = leftUsed + 8;
    if (needed <= sideRoom) {
        place(x, sideRoom, lineHeight);
        return;
    }
    // Wrapping must be on before the height is asked, or the label would answer for a single line.
    title->setWordWrap(true);
    const int wrapped = title->heightForWidth(sideRoom);
    // Wrapping is accepted only if the lines fit the bar's height and there is a space to break
    // at.
    if (wrapped > 0 && wrapped <= barHeight && fullTitle.contains(u' ')) {
        place(x, sideRoom, wrapped);
        return;
    }
    title->setWordWrap(false);
    // From here the label holds a shortened text, which is why the full title is kept apart and
    // set again at the start of the next placing.
    title->setText(metrics.elidedText(fullTitle, Qt::ElideRight, sideRoom));
    place(x, sideRoom, lineHeight);
}
} // namespace

NavigationBarAppearance& NavigationBar::standardAppearance()
{
    // Made on the first call and returned by reference, so the defaults can be changed in place.
    static NavigationBarAppearance appearance = [] {
        NavigationBarAppearance a;
        a.titleFont = defaultTitleFont();
        return a;
    }();
    return appearance;
}

NavigationBar::NavigationBar(QWidget* parent)
    : QWidget(parent)
    , look(standardAppearance())
    , row(new QWidget(this))
    , rowLayout(new QHBoxLayout(row))
    , back(new QToolButton(row))
    , leftBox(new QWidget(row))
    , rightBox(new QWidget(row))
    , title(new QLabel(row))
{
    setObjectName(QStringLiteral("navigationBar"));
    rowLayout->setContentsMargins(8, 0, 8, 0);
    rowLayout->setSpacing(4);
    auto* leftLayout = new QHBoxLayout(leftBox);
    auto* rightLayout = new QHBoxLayout(rightBox);
    for (QHBoxLayout* layout : { leftLayout, rightLayout }) {
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(4);
    }
    back->setObjectName(QStringLiteral("backButton"));
    // Its name for a screen reader, in the interface's language when it is read.
    back->setProperty("accessibleNameKey", QStringLiteral("Back"));
    back->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    back->setAutoRaise(true);
    back->setCursor(Qt::PointingHandCursor);
    back->hide();
    connect(back, &QToolButton::clicked, this, &NavigationBar::backTapped);
    rowLayout->addWidget(back);
    rowLayout->addWidget(leftBox);
    // The stretch pushes the two sides apart. The title is not in this layout: a layout would
    // centre it in the space left over, while layoutRow() centres it on the whole bar.
    rowLayout->addStretch(1);
    rowLayout->addWidget(rightBox);
    title->setObjectName(QStringLiteral("navigationTitle"));
    title->setAlignment(Qt::AlignCenter);
    title->setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedHeight(barHeight);
    refresh();
}

void NavigationBar::setAppearance(const NavigationBarAppearance& appearance)
{
    look = appearance;
    refresh();
    // Sent by the setters that can change whether the bar is translucent or transparent; the
    // single colour, font and image setters just refresh.
    Q_EMIT lookChanged();
}

void NavigationBar::setBackgroundColor(const QColor& colour)
{
    look.backgroundColor = colour;
    refresh();
}

void NavigationBar::setTintColor(const QColor& colour)
{
    look.tintColor = colour;
    refresh();
}

void NavigationBar::setTitleColor(const QColor& colour)
{
    look.titleColor = colour;
    refresh();
}

void NavigationBar::setTitleFont(const QFont& font)
{
    look.titleFont = font;
    refresh();
}

void NavigationBar::setBarButtonTitleColor(const QColor& colour)
{
    look.barButtonTitleColor = colour;
    refresh();
}

void NavigationBar::setBackIndicatorImage(const QIcon& image)
{
    look.backIndicatorImage = image;
    refresh();
}

void NavigationBar::setTranslucent(bool on)
{
    look.translucent = on;
    refresh();
    Q_EMIT lookChanged();
}

void NavigationBar::setTransparent(bool on)
{
    look.transparent = on;
    refresh();
    Q_EMIT lookChanged();
}

void NavigationBar::setTopInset(int value)
{
    // The inset is extra height above the row: with 20 the bar is barHeight + 20 high and the row
    // starts at 20. Negative values count as 0.
    inset = std::max(0, value);
    setFixedHeight(inset + barHeight);
    layoutRow();
}

void NavigationBar::showItems(ViewController* top, ViewController* previous, bool showBack)
{
    // Without this, changes to the item of a controller no longer on top would go on rebuilding
    // the bar.
    if (topController && topController != top)
        disconnect(topController->navigationItem(), nullptr, this, nullptr);
    // A title view the new top does not use goes back, hidden, to the controller it came from.
    // This has to happen while topController still names that controller.
    if (shownTitleView && (!top || top->navigationItem()->titleView() != shownTitleView)) {
        shownTitleView->hide();
        shownTitleView->setParent(topController ? static_cast<QWidget*>(topController) : nullptr);
        shownTitleView = nullptr;
    }
    // Connects for a new controller only; connecting again for the same one would refresh the bar
    // twice per change.
    if (top && top != topController)
        connect(top->navigationItem(), &NavigationItem::changed, this, &NavigationBar::refresh);
    topController = top;
    previousController = previous;
    backShown = showBack;
    refresh();
}

bool NavigationBar::itemTextsHidden() const
{
    // A fully transparent text colour means no texts. They are then left out of the buttons
    // instead of drawn unseen, so they take up no room.
    return look.barButtonTitleColor.isValid() && look.barButtonTitleColor.alpha() == 0;
}

QIcon NavigationBar::backChevron(const QColor& colour, Qt::LayoutDirection direction)
{
    QPixmap pixmap = chevron(colour);
    // In a right-to-left layout back points to the right, so the left-pointing arrow is flipped.
    if (direction == Qt::RightToLeft)
        pixmap = QPixmap::fromImage(pixmap.toImage().mirrored(true, false));
    return QIcon(pixmap);
}

QIcon NavigationBar::backIcon() const
{
    QPixmap pixmap = look.backIndicatorImage.isNull()
        ? chevron(itemTint(look))
        : ImageAssets::tinted(look.backIndicatorImage.pixmap(iconSize, iconSize), itemTint(look));
    if (layoutDirection() == Qt::RightToLeft)
        pixmap = QPixmap::fromImage(pixmap.toImage().mirrored(true, false));
    return QIcon(pixmap);
}

QToolButton* NavigationBar::makeButton(BarButtonItem* item)
{
    auto* button = new QToolButton;
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setEnabled(item->isEnabled());
    if (!item->accessibleName().isEmpty())
        button->setAccessibleName(item->accessibleName());
    button->setIconSize(QSize(iconSize, iconSize));
    if (!item->image().isNull()) {
        button->setIcon(
            QIcon(ImageAssets::tinted(item->image().pixmap(iconSize, iconSize), itemTint(look))));
    }
    if (!itemTextsHidden())
        button->setText(item->title());
    // No image gives text only, an image without a title gives the icon only, and both together
    // stand side by side.
    button->setToolButtonStyle(item->image().isNull() ? Qt::ToolButtonTextOnly
            : item->title().isEmpty()                 ? Qt::ToolButtonIconOnly
                                                      : Qt::ToolButtonTextBesideIcon);
    QPointer<BarButtonItem> guarded(item);
    // The item is the connection's context, so a button that outlives it no longer triggers
    // anything.
    connect(button, &QToolButton::clicked, item, [guarded]() {
        if (guarded)
            guarded->trigger();
    });
    return button;
}

void NavigationBar::refresh()
{
    const QColor textColour
        = look.barButtonTitleColor.isValid() ? look.barButtonTitleColor : itemTint(look);
    const QString sheet
        = QStringLiteral("QToolButton { border: none; background: transparent; color: %1; "
                         "font-size: 17px; padding: 4px; } QToolButton:disabled { color: %2; }")
              .arg(cssColour(textColour), cssColour(QColor(0x99, 0x99, 0x99)));
    // Setting a sheet polishes the whole bar again, even when it is the same one.
    if (sheet != styleSheet())
        setStyleSheet(sheet);
    title->setFont(look.titleFont);
    QPalette palette = title->palette();
    // The style sheet above addresses tool buttons only, so the title gets its colour through the
    // palette.
    palette.setColor(QPalette::WindowText, look.titleColor);
    title->setPalette(palette);

    // A tap may be what changed the items, so the old buttons go later.
    for (QToolButton* button : std::as_const(buttons)) {
        // Deletion waits for the event loop, so the button leaves the layout now; otherwise it
        // would still take room beside its replacement.
        if (QLayout* layout = button->parentWidget() ? button->parentWidget()->layout() : nullptr)
            layout->removeWidget(button);
        button->hide();
        button->deleteLater();
    }
    // Emptied at once, so buttonFor() cannot return a button that is waiting to be deleted.
    buttons.clear();
    // Custom views belong to their items: they leave the bar, they are not deleted.
    for (const QPointer<QWidget>& view : std::as_const(shownCustomViews)) {
        if (!view)
            continue;
        if (QLayout* layout = view->parentWidget() ? view->parentWidget()->layout() : nullptr)
            layout->removeWidget(view);
        view->hide();
        view->setParent(nullptr);
    }
    shownCustomViews.clear();

    NavigationItem* item = topController ? topController->navigationItem() : nullptr;
    QString text;
    // The item's own title wins; the controller's title stands in when that is empty.
    if (item)
        text = item->title().isEmpty() ? topController->title() : item->title();
    fullTitle = text;
    title->setText(text);

    if (item && item->titleView()) {
        QWidget* view = item->titleView();
        if (view != shownTitleView) {
            view->setParent(row);
            shownTitleView = view;
        }
        view->show();
        title->hide();
    } else {
        title->show();
    }

    // Left items of the screen's own take the place of the back button, even when showItems()
    // asked for it.
    const bool showBack
        = backShown && item && !item->hidesBackButton() && item->leftBarButtonItems().isEmpty();
    back->setVisible(showBack);
    back->setIcon(backIcon());
    back->setIconSize(QSize(iconSize, iconSize));
    QString backTitle;
    // The back button is named after the screen it leads to, unless that screen's item sets a back
    // item with its own title.
    if (previousController) {
        NavigationItem* previousItem = previousController->navigationItem();
        backTitle = previousItem->backBarButtonItem() ? previousItem->backBarButtonItem()->title()
                                                      : previousController->title();
    }
    back->setText(itemTextsHidden() ? QString() : backTitle);
    back->setToolButtonStyle(
        back->text().isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);

    const auto fill = [this](QWidget* box, const QList<BarButtonItem*>& items) {
        auto* layout = static_cast<QHBoxLayout*>(box->layout());
        for (BarButtonItem* barItem : items) {
            if (QWidget* view = barItem->customView()) {
                view->setParent(box);
                layout->addWidget(view);
                view->show();
                // Remembered so that the next refresh can take the view out of the bar again.
                shownCustomViews.append(view);
                continue;
            }
            QToolButton* button = makeButton(barItem);
            buttons.insert(barItem, button);
            layout->addWidget(button);
        }
        // An empty side is hidden, so layoutRow() skips it and the title gets its room.
        box->setVisible(!items.isEmpty());
    };
    fill(leftBox, item ? item->leftBarButtonItems() : QList<BarButtonItem*> {});
    fill(rightBox, item ? item->rightBarButtonItems() : QList<BarButtonItem*> {});
    layoutRow();
    update();
}

void NavigationBar::layoutRow()
{
    row->setGeometry(0, inset, width(), barHeight);
    // Layouts normally run later, from the event loop. Running this one now makes the geometries
    // read below match the buttons just added.
    rowLayout->activate();
    int leftUsed = 0;
    int rightUsed = 0;
    for (QWidget* side : { static_cast<QWidget*>(back), leftBox, rightBox }) {
        if (side->isHidden())
            continue;
        const QRect g = side->geometry();
        // A side is counted by the half of the bar its centre lies in, not by its name, because a
        // right-to-left layout swaps the two boxes and moves the back button.
        if (g.center().x() < width() / 2)
            leftUsed = std::max(leftUsed, g.right() + 1);
        else
            rightUsed = std::max(rightUsed, width() - g.left());
    }
    QWidget* centre = shownTitleView && !shownTitleView->isHidden() ? shownTitleView.data() : title;
    // The wider side sets the margin at both ends, which keeps the title centred. In a bar 320
    // wide with 90 used on the left and 44 on the right, the margin is 98 and the centred room
    // 124, while the room between the sides is 320 - 44 - 90 - 16 = 170.
    const int margin = std::max(leftUsed, rightUsed) + 8;
    const int centredRoom = std::max(0, width() - 2 * margin);
    const int sideRoom = std::max(0, width() - rightUsed - leftUsed - 16);
    if (centre == title) {
        placeTitle(
            title, fullTitle, look.titleFont, width(), barHeight, centredRoom, sideRoom, leftUsed);
        return;
    }
    QSize hint = centre->sizeHint();
    // A title view cannot step down in font size as the label does: it is either centred at its
    // wanted width or given the room between the sides.
    int w = std::min(hint.width(), centredRoom);
    int x = (width() - w) / 2;
    if (w < hint.width()) {
        // Not enough room when centred: use all the space between the sides.
        x = leftUsed + 8;
        w = sideRoom;
    }
    const int h = std::min(hint.height(), barHeight);
    centre->setGeometry(x, (barHeight - h) / 2, std::max(0, w), h);
}

void NavigationBar::paintEvent(QPaintEvent*)
{
    if (look.transparent)
        return;
    QPainter painter(this);
    QColor fill = look.backgroundColor;
    // Only an opaque fill is thinned for translucency; a colour that brings its own alpha keeps
    // it.
    if (look.translucent && fill.alpha() == 255)
        fill.setAlphaF(0.94);
    painter.fillRect(rect(), fill);
    painter.fillRect(QRect(0, height() - 1, width(), 1), QColor(0, 0, 0, 40));
}

void NavigationBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutRow();
}

void NavigationBar::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The back icon is drawn for one direction, so it has to be made again when the direction
    // changes.
    if (event->type() == QEvent::LayoutDirectionChange)
        refresh();
}

QAbstractButton* NavigationBar::backButton() const
{
    return back;
}

QAbstractButton* NavigationBar::buttonFor(const BarButtonItem* item) const
{
    // Null for an item that is not on the bar, and for one shown by its custom view, since no
    // button is made for it.
    return buttons.value(item, nullptr);
}

QString NavigationBar::titleText() const
{
    // The whole title, even when the label shows it cut short with an ellipsis.
    return fullTitle;
}
