#pragma once

#include "home/core/SectionTypeEnum.h"

#include <QList>
#include <QObject>
#include <QPointer>

class SectionsPresenterDelegate;

// The tabs of a section strip and the one a tap chose last (a swipe in the host does
// not change it).
class SectionsPresenter : public QObject {
    Q_OBJECT
public:
    // delegateObject is the QObject behind delegate; both are held weakly.
    SectionsPresenter(QObject* delegateObject, SectionsPresenterDelegate* delegate,
        const QList<SectionTypeEnum>& sections, QObject* parent = nullptr);

    const QList<SectionTypeEnum> sections;
    int selectedSection = 0;

    // A tap on the tab at index.
    void didSelectSection(int index);

private:
    QPointer<QObject> owner;
    SectionsPresenterDelegate* delegate;
};
