#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;

// The waiting-list row shown when the search found no captain, with a refresh button
// that goes to the hosting popup.
class NoResultTableViewCell : public QWidget {
    Q_OBJECT
public:
    explicit NoResultTableViewCell(QWidget* parent = nullptr);

    QPushButton* backButton = nullptr;
    QLabel* searchForCaptainLabel = nullptr;
    QLabel* noDriversLabel = nullptr;
    // The hosting offer waiting popup (a NoResultTableViewCellDelegate).
    QPointer<QObject> delegate;

    void back();
};
