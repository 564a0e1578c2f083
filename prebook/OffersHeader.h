#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class QLabel;

// The header of the passenger's offers table: the section name and the number of offers.
class OffersHeader : public QWidget {
    Q_OBJECT
public:
    explicit OffersHeader(QWidget* parent = nullptr);

    static const QString& reuseIdentifier();

    QPointer<QLabel> sectionNameLabel;
    QPointer<QLabel> offersCountLabel;
    QPointer<QWidget> contentBackgroundView;
};
