#pragma once

#include <QString>
#include <QWidget>

// The base of rows registered and reused under their class name; keeps the default
// selection highlight.
class BaseTableViewCellWithIdentifier : public QWidget {
    Q_OBJECT
public:
    explicit BaseTableViewCellWithIdentifier(QWidget* parent = nullptr);

    // The class name of the row class asked (a subclass with Q_OBJECT answers its own).
    template <class Row> static QString identifier()
    {
        return QString::fromLatin1(Row::staticMetaObject.className());
    }
    // The same for this row's own class.
    QString reuseIdentifier() const;
};
