#include "devserver/DevApi.h"
#include "devserver/DevRoutes.h"

void addMapsRoutes(DevApi& api)
{
    (void)api;
}
