#include "home/core/SectionsPresenter.h"

#include "home/core/SectionsPresenterDelegate.h"

SectionsPresenter::SectionsPresenter(QObject* delegateObject, SectionsPresenterDelegate* delegate,
    const QList<SectionTypeEnum>& sections, QObject* parent)
    : QObject(parent)
    , sections(sections)
    , owner(delegateObject)
    , delegate(delegate)
{
}

void SectionsPresenter::didSelectSection(int index)
{
    selectedSection = index;
    if (owner)
        delegate->didSelectSection(index);
}
