#pragma once

#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

// One button of a navigation bar: a text or an image (drawn in the bar's tint, as
// a template) and an action. A bar item owns nothing but its look; the
// navigation item that holds it is its parent.
class BarButtonItem : public QObject {
    Q_OBJECT
public:
    explicit BarButtonItem(const QString& title = {}, QObject* parent = nullptr);
    explicit BarButtonItem(const QIcon& image, QObject* parent = nullptr);

    // Convenience: an item whose action runs while context lives.
    static BarButtonItem* withTitle(
        const QString& title, QObject* context, std::function<void()> action);
    // The image by asset name; a missing asset gives an item without an image.
    static BarButtonItem* withImage(
        const QString& imageName, QObject* context, std::function<void()> action);

    QString title() const { return titleText; }
    void setTitle(const QString& title);
    QIcon image() const { return icon; }
    void setImage(const QIcon& image);
    bool isEnabled() const { return enabled; }
    void setEnabled(bool enabled);
    // The name assistive technology reads for the button; an image-only item needs one.
    QString accessibleName() const { return accessibleText; }
    void setAccessibleName(const QString& name);
    int tag() const { return tagValue; }
    void setTag(int tag) { tagValue = tag; }

    ~BarButtonItem() override;

    // A view shown in the bar in place of the button; the item owns it. Taps on it are
    // the view's own business.
    QWidget* customView() const { return custom; }
    void setCustomView(QWidget* view);

    // What a tap does: emits triggered.
    void trigger();

Q_SIGNALS:
    void triggered();
    void changed();

private:
    QString titleText;
    QString accessibleText;
    QIcon icon;
    bool enabled = true;
    int tagValue = 0;
    QPointer<QWidget> custom;
};
