#include "devserver/DevApi.h"
#include "devserver/DevRoutes.h"

void addCarpoolRoutes(DevApi& api)
{
    (void)api;
}
