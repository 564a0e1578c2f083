#include "devserver/DevApi.h"
#include "devserver/DevRoutes.h"

void addRidesRoutes(DevApi& api)
{
    (void)api;
}
