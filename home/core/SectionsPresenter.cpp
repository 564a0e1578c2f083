/*
 * Stores the tapped index, then passes it to the strip if that still exists. Storing first lets
 * the strip read the new selection during the call.
 */
#include "home/core/SectionsPresenter.h"

#include "home/core/SectionsPresenterDelegate.h"

SectionsPresenter::SectionsPresenter(
    QObject* strip, const QList<SectionTypeEnum>& sections, QObject* parent)
    : QObject(parent)
    , sections(sections)
    , delegate(strip)
{
}

void SectionsPresenter::didSelectSection(int index)
{
    selectedSection = index;
    if (SectionsPresenterDelegate* d = delegate.get())
        d->didSelectSection(index);
}
