#pragma once

#include <QImage>
#include <QString>
#include <QUrl>
#include <QWidget>

// Shows one image in its bounds (the phone's image view), clipped to the view's rounded
// shape when its ViewStyle clips to bounds. Remote images come through ImageCache; the
// view shows only what it asked for last, so a reused view never shows a late image of
// an address it asked for before.
class ImageView : public QWidget {
    Q_OBJECT
public:
    enum class ContentMode { ScaleToFill, ScaleAspectFit, ScaleAspectFill, Center };

    explicit ImageView(QWidget* parent = nullptr);

    QImage image() const { return shown; }
    // Shows the image (a null image shows nothing) and forgets any remote address.
    void setImage(const QImage& image);
    ContentMode contentMode() const { return mode; }
    void setContentMode(ContentMode contentMode);

    // The remote image of the address text with an app asset as placeholder: the file
    // copy when there is one; else the memory copy, scaled down on the global queue (and
    // saved as the file copy); else the placeholder (the brand colour as background when
    // the asset is missing) while the image downloads; the full download is shown, its
    // scaled copy saved. A text that is no URL changes nothing but that background.
    void setImage(const QString& urlString, const QString& placeholder);
    // The named asset at once, the memory copy when there is one, and the downloaded image
    // when it arrives; nothing is saved as a file. An invalid URL leaves the placeholder.
    void setImage(const QUrl& url, const QString& placeholderNamed);

    // The address the view waits for or shows; empty after setImage(QImage).
    QString requestedAddress() const { return requested; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void show(const QImage& image);
    void showIfRequested(const QString& address, const QImage& image);

    QImage shown;
    ContentMode mode = ContentMode::ScaleToFill;
    QString requested;
};
