#include "devserver/DevApi.h"
#include "devserver/DevRoutes.h"

void addTourismRoutes(DevApi& api)
{
    (void)api;
}
