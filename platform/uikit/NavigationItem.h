#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

class BarButtonItem;

// What a screen shows in the navigation bar while it is on top: title (or a title
// view), left and right items, and the back item that the NEXT screen's back
// button shows. Items set here become children of this object.
class NavigationItem : public QObject {
    Q_OBJECT
public:
    explicit NavigationItem(QObject* parent = nullptr);

    // Empty means the screen's own title.
    QString title() const { return titleText; }
    void setTitle(const QString& title);
    // Shown instead of the title text; owned by the bar while shown.
    QWidget* titleView() const { return titleWidget; }
    void setTitleView(QWidget* view);

    QList<BarButtonItem*> leftBarButtonItems() const { return leftItems; }
    QList<BarButtonItem*> rightBarButtonItems() const { return rightItems; }
    void setLeftBarButtonItem(BarButtonItem* item);
    void setRightBarButtonItem(BarButtonItem* item);
    void setLeftBarButtonItems(const QList<BarButtonItem*>& items);
    void setRightBarButtonItems(const QList<BarButtonItem*>& items);

    // The item whose title the back button shows when a screen is pushed above
    // this one; without one the back button shows this screen's title.
    BarButtonItem* backBarButtonItem() const { return backItem; }
    void setBackBarButtonItem(BarButtonItem* item);

    bool hidesBackButton() const { return hidesBack; }
    void setHidesBackButton(bool hides);

Q_SIGNALS:
    void changed();

private:
    void adopt(BarButtonItem* item);
    void release(const QList<BarButtonItem*>& old, const QList<BarButtonItem*>& keep);

    QString titleText;
    QPointer<QWidget> titleWidget;
    QList<BarButtonItem*> leftItems;
    QList<BarButtonItem*> rightItems;
    BarButtonItem* backItem = nullptr;
    bool hidesBack = false;
};
