#pragma once

#include <QObject>

class QListWidget;

// Rows of a list made of widgets, each as tall as its widget needs at the list's width
// (a wrapping text takes the lines it needs there, not at the widget's narrow natural
// width) and never lower than a minimum. Kept so when the list's width changes.
class ListRowHeights : public QObject {
public:
    static void keepFitted(QListWidget* list, int minimumHeight);
    // Sizes the rows now, after rows were added or changed.
    static void fit(QListWidget* list, int minimumHeight);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ListRowHeights(QListWidget* list, int minimumHeight);

    QListWidget* target;
    int minimum;
};
