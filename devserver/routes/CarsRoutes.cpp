#include "devserver/DevApi.h"
#include "devserver/DevRoutes.h"

void addCarsRoutes(DevApi& api)
{
    (void)api;
}
