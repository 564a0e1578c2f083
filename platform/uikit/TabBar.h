#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QPair>
#include <QWidget>

#include "platform/uikit/TabBarItem.h"

class QAbstractButton;
class QHBoxLayout;
class QToolButton;

struct TabBarAppearance {
    QColor backgroundColor = QColor(0xF9, 0xF9, 0xF9);
    QColor tintColor = QColor(0x00, 0x62, 0xCC); // selected tab, 4.5:1 and more on white
    // Dark enough to read at 4.5:1 on the bar, as its small titles need.
    QColor unselectedTintColor = QColor(0x6B, 0x6B, 0x6B);
    QFont titleFont;
    QFont selectedTitleFont;
};

// The row of tabs at the bottom of a tab bar controller, mirrored in right-to-left
// layouts. Its height is 49 points plus the home-indicator inset below it.
class TabBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int barHeight = 49;

    explicit TabBar(QWidget* parent = nullptr);

    static TabBarAppearance& standardAppearance();
    const TabBarAppearance& appearance() const { return look; }
    void setAppearance(const TabBarAppearance& appearance);
    void setBackgroundColor(const QColor& colour);
    void setTintColor(const QColor& colour);
    void setUnselectedTintColor(const QColor& colour);
    void setTitleFont(const QFont& font);
    void setSelectedTitleFont(const QFont& font);

    int bottomInset() const { return inset; }
    void setBottomInset(int inset);

    void setItems(const QList<TabBarItem>& items);
    int count() const { return int(buttons.size()); }
    int selectedIndex() const { return selected; }
    void setSelectedIndex(int index);
    QAbstractButton* button(int index) const;

Q_SIGNALS:
    // A tab was tapped.
    void tapped(int index);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void restyle();

    TabBarAppearance look;
    int inset = 0;
    QHBoxLayout* layout;
    QList<QToolButton*> buttons;
    QList<TabBarItem> tabs;
    int selected = -1;
    // The tinted icons in use, by their source icon and colour.
    using TintKey = QPair<qint64, QRgb>;
    QHash<TintKey, QIcon> tintedIcons;
};
