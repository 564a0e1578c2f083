/*
 * Shows a row of tool buttons, one for each tab item, styled from an appearance, the item list and
 * the selected index. Most setters store a value and call restyle, which brings icons, fonts and
 * colours up to date; the background needs only a repaint. A click just emits tapped: the bar does
 * not select the tab itself, so its owner has to answer with setSelectedIndex.
 */
#include "platform/uikit/TabBar.h"

#include "platform/uikit/ImageAssets.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QToolButton>

namespace {
constexpr int iconSize = 26;

QFont smallFont()
{
    // The phone's tab titles, a size up so that they read on a 390-point screen.
    QFont font;
    font.setPixelSize(11);
    return font;
}
} // namespace

// Returned by reference, so that an app can change it. A bar copies it when constructed, so a
// change reaches only bars made afterwards.
TabBarAppearance& TabBar::standardAppearance()
{
    static TabBarAppearance appearance = [] {
        TabBarAppearance a;
        a.titleFont = smallFont();
        a.selectedTitleFont = smallFont();
        return a;
    }();
    return appearance;
}

TabBar::TabBar(QWidget* parent)
    : QWidget(parent)
    , look(standardAppearance())
    , layout(new QHBoxLayout(this))
{
    setObjectName(QStringLiteral("tabBar"));
    layout->setContentsMargins(0, 2, 0, 0);
    layout->setSpacing(0);
    setFixedHeight(barHeight);
}

void TabBar::setAppearance(const TabBarAppearance& appearance)
{
    look = appearance;
    restyle();
}

void TabBar::setBackgroundColor(const QColor& colour)
{
    look.backgroundColor = colour;
    update();
}

void TabBar::setTintColor(const QColor& colour)
{
    look.tintColor = colour;
    restyle();
}

void TabBar::setUnselectedTintColor(const QColor& colour)
{
    look.unselectedTintColor = colour;
    restyle();
}

void TabBar::setTitleFont(const QFont& font)
{
    look.titleFont = font;
    restyle();
}

void TabBar::setSelectedTitleFont(const QFont& font)
{
    look.selectedTitleFont = font;
    restyle();
}

void TabBar::setBottomInset(int value)
{
    // An inset of 34 gives a height of 49 + 34 = 83, and the equal bottom margin keeps the buttons
    // in the upper 49. A negative inset counts as zero.
    inset = std::max(0, value);
    setFixedHeight(barHeight + inset);
    layout->setContentsMargins(0, 2, 0, inset);
}

void TabBar::setItems(const QList<TabBarItem>& items)
{
    for (QToolButton* button : std::as_const(buttons)) {
        layout->removeWidget(button);
        button->hide();
        // Items can be replaced during a click on one of these buttons, so each is hidden now and
        // deleted later from the event loop.
        button->deleteLater();
    }
    buttons.clear();
    tabs = items;
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QToolButton(this);
        button->setObjectName(QStringLiteral("tab%1").arg(i));
        button->setAutoRaise(true);
        button->setCursor(Qt::PointingHandCursor);
        button->setText(items.at(i).title);
        button->setIconSize(QSize(iconSize, iconSize));
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // The index is fixed at creation; it stays right because every change of items rebuilds
        // all the buttons.
        connect(button, &QToolButton::clicked, this, [this, i]() { Q_EMIT tapped(i); });
        layout->addWidget(button, 1);
        buttons.append(button);
    }
    // The selection is kept by position: index 4 falls back to 0 when three items arrive, while -1
    // stays -1.
    if (selected >= items.size())
        selected = items.isEmpty() ? -1 : 0;
    restyle();
}

void TabBar::setSelectedIndex(int index)
{
    // The index is not checked; one that fits no tab leaves every tab unselected.
    selected = index;
    restyle();
}

QAbstractButton* TabBar::button(int index) const
{
    return index >= 0 && index < buttons.size() ? buttons.at(index) : nullptr;
}

void TabBar::restyle()
{
    // Each tab's icons in both states are made once and kept while their source and
    // colour stay: an icon made anew at every tap leaves a scaled copy of the old one in
    // the pixmap cache each time it is painted.
    QHash<TintKey, QIcon> kept;
    const auto tinted = [this, &kept](const QIcon& source, const QColor& colour) {
        const TintKey key { source.cacheKey(), colour.rgba() };
        // A missing key gives a null icon, which is then tinted afresh. Either way the icon goes
        // into kept, the set for the next pass.
        QIcon icon = tintedIcons.value(key);
        if (icon.isNull())
            icon = QIcon(ImageAssets::tinted(source.pixmap(iconSize, iconSize), colour));
        kept.insert(key, icon);
        return icon;
    };
    for (int i = 0; i < buttons.size(); ++i) {
        QToolButton* button = buttons.at(i);
        const TabBarItem& item = tabs.at(i);
        const bool on = i == selected;
        // An item without a selected image uses its normal image in both states.
        const QIcon& onSource = item.selectedImage.isNull() ? item.image : item.selectedImage;
        const QIcon& source = on ? onSource : item.image;
        const QColor colour = on ? look.tintColor : look.unselectedTintColor;
        // An item that has only a selected image shows just its title while it is not selected.
        if (source.isNull()) {
            button->setIcon(QIcon());
            button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        } else {
            // Both states are looked up though one is shown, so that the other stays in the map
            // and the next tap finds it ready.
            const QIcon onIcon = tinted(onSource, look.tintColor);
            const QIcon offIcon
                = item.image.isNull() ? QIcon() : tinted(item.image, look.unselectedTintColor);
            const QIcon& icon = on ? onIcon : offIcon;
            if (button->icon().cacheKey() != icon.cacheKey())
                button->setIcon(icon);
            button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        }
        button->setFont(on ? look.selectedTitleFont : look.titleFont);
        const QString sheet
            = QStringLiteral("QToolButton { border: none; background: transparent; color: %1; }")
                  .arg(colour.name(QColor::HexArgb));
        // Setting a style sheet makes Qt style the button again even when the text is the same, so
        // an equal one is skipped.
        if (button->styleSheet() != sheet)
            button->setStyleSheet(sheet);
    }
    // Icons not asked for in this pass drop out here, which leaves at most two for each tab.
    tintedIcons = kept;
}

void TabBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), look.backgroundColor);
    painter.fillRect(QRect(0, 0, width(), 1), QColor(0, 0, 0, 40));
}
