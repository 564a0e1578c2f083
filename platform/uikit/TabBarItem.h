#pragma once

#include <QIcon>
#include <QString>

// What a screen shows as its tab: a missing image (null icon) gives a tab with
// text only. Images are drawn in the tab bar's tint colours.
struct TabBarItem {
    QString title;
    QIcon image;
    QIcon selectedImage;
    int tag = 0;
};
