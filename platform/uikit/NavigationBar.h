#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QIcon>
#include <QPointer>
#include <QWidget>

class BarButtonItem;
class QAbstractButton;
class QHBoxLayout;
class QLabel;
class QToolButton;
class ViewController;

// The look of a navigation bar. New bars copy the standard appearance (the app's
// theme sets it at launch); each bar can then be changed on its own.
struct NavigationBarAppearance {
    QColor backgroundColor = QColor(0xF8, 0xF8, 0xF8);
    QColor tintColor = QColor(0x00, 0x7A, 0xFF); // bar items and the back button
    QColor titleColor = Qt::black;
    QFont titleFont;
    // Text colour of bar button items; invalid means the tint colour, a fully
    // transparent colour hides item texts (back buttons then show the arrow alone).
    QColor barButtonTitleColor;
    QIcon backIndicatorImage; // null: a drawn chevron
    bool translucent = false; // content extends under the bar
    bool transparent = false; // no background and no shadow; content extends under it
};

// The bar at the top of a navigation controller: back button, left items, title
// (or title view) and right items, mirrored in right-to-left layouts. Its height
// is the status-bar inset above it plus 44 points.
class NavigationBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int barHeight = 44;

    explicit NavigationBar(QWidget* parent = nullptr);

    static NavigationBarAppearance& standardAppearance();
    // The bars' own back chevron in that colour, pointing back in that direction.
    static QIcon backChevron(const QColor& colour, Qt::LayoutDirection direction);
    const NavigationBarAppearance& appearance() const { return look; }
    void setAppearance(const NavigationBarAppearance& appearance);
    void setBackgroundColor(const QColor& colour);
    void setTintColor(const QColor& colour);
    void setTitleColor(const QColor& colour);
    void setTitleFont(const QFont& font);
    void setBarButtonTitleColor(const QColor& colour);
    void setBackIndicatorImage(const QIcon& image);
    void setTranslucent(bool on);
    void setTransparent(bool on);
    // True when content is laid out under the bar rather than below it.
    bool extendsContent() const { return look.translucent || look.transparent; }

    // Space kept above the items for the status bar.
    int topInset() const { return inset; }
    void setTopInset(int inset);

    // Shows top's navigation item; previous gives the back button's title.
    void showItems(ViewController* top, ViewController* previous, bool showBack);

    QAbstractButton* backButton() const;
    QAbstractButton* buttonFor(const BarButtonItem* item) const;
    QString titleText() const;
    QLabel* titleLabel() const { return title; }

Q_SIGNALS:
    void backTapped();
    // Translucency or transparency changed: the content moves under or below the bar.
    void lookChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QToolButton* makeButton(BarButtonItem* item);
    void refresh();
    void layoutRow();
    QIcon backIcon() const;
    bool itemTextsHidden() const;

    NavigationBarAppearance look;
    int inset = 0;
    QWidget* row;
    QHBoxLayout* rowLayout;
    QToolButton* back;
    QWidget* leftBox;
    QWidget* rightBox;
    QLabel* title;
    QString fullTitle; // the label shows it elided when the bar is too narrow
    QHash<const BarButtonItem*, QToolButton*> buttons;
    QList<QPointer<QWidget>> shownCustomViews;
    QPointer<ViewController> topController;
    QPointer<ViewController> previousController;
    QPointer<QWidget> shownTitleView;
    bool backShown = false;
};
