#pragma once

#include <QWidget>

// The base of the app's collection cells.
class BaseCollectionViewCell : public QWidget {
    Q_OBJECT
public:
    explicit BaseCollectionViewCell(QWidget* parent = nullptr);

protected:
    // Cells call this once their parts are built.
    virtual void awakeFromNib() { }
};
