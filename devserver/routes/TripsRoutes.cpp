#include "devserver/DevApi.h"
#include "devserver/DevRoutes.h"

void addTripsRoutes(DevApi& api)
{
    (void)api;
}
