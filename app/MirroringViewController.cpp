/*
 * Flips marked pictures left to right once the view has loaded in Arabic. The walk changes the
 * labels' pixmaps in place and keeps no record of it, so a second walk over the same tree would
 * turn them back.
 */
#include "app/MirroringViewController.h"

#include "platform/uikit/ViewTag.h"
#include "ui/Localization.h"

#include <QLabel>
#include <QPixmap>

MirroringViewController::MirroringViewController(QWidget* parent)
    : ScreenBase(parent)
{
}

void MirroringViewController::viewDidLoad()
{
    ViewController::viewDidLoad();
    if (L102Language::currentAppleLanguage() == u"ar")
        mirrorTaggedImages(view());
}

void MirroringViewController::mirrorTaggedImages(QWidget* root)
{
    if (!root)
        return;
    // Only descendants are visited: a marked label passed as root is not flipped itself.
    for (QObject* object : root->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (!child)
            continue;
        if (auto* image = qobject_cast<QLabel*>(child); image && viewTag(image) < 0) {
            const QPixmap shown = image->pixmap();
            if (!shown.isNull()) {
                QPixmap mirrored = QPixmap::fromImage(shown.toImage().mirrored(true, false));
                // Keeps the size on screen: a pixmap 80 pixels wide at ratio 2 is still drawn 40
                // wide.
                mirrored.setDevicePixelRatio(shown.devicePixelRatio());
                image->setPixmap(mirrored);
            }
        }
        // Labels are walked as well, since they can hold child widgets.
        mirrorTaggedImages(child);
    }
}
