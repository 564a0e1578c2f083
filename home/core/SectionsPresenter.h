#pragma once

#include "app/core/ScreenRef.h"
#include "home/core/SectionTypeEnum.h"

#include <QList>
#include <QObject>

class SectionsPresenterDelegate;

// The tabs of a section strip and the one a tap chose last (a swipe in the host does
// not change it).
class SectionsPresenter : public QObject {
    Q_OBJECT
public:
    // The strip is held weakly.
    SectionsPresenter(
        QObject* strip, const QList<SectionTypeEnum>& sections, QObject* parent = nullptr);

    const QList<SectionTypeEnum> sections;
    int selectedSection = 0;

    // A tap on the tab at index.
    void didSelectSection(int index);

private:
    ScreenRef<SectionsPresenterDelegate> delegate;
};
