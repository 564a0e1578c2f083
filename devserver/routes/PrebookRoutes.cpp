#include "devserver/DevApi.h"
#include "devserver/DevRoutes.h"

void addPrebookRoutes(DevApi& api)
{
    (void)api;
}
