#pragma once

#include <QWidget>

class QLabel;

// A plain section header with one label; the home registers it but shows none.
class HeaderCollectionReusableView : public QWidget {
    Q_OBJECT
public:
    explicit HeaderCollectionReusableView(QWidget* parent = nullptr);
    QLabel* headerNameLabel() const { return label; }

private:
    QLabel* label;
};
