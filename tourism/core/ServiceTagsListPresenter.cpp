/*
 * Records which list it serves; both tag collections start empty.
 */
#include "tourism/core/ServiceTagsListPresenter.h"

ServiceTagsListPresenter::ServiceTagsListPresenter(bool isArea, QObject* parent)
    : QObject(parent)
    , isArea(isArea)
{
}
