#include "devserver/DevApi.h"
#include "devserver/DevRoutes.h"

void addHomeRoutes(DevApi& api)
{
    (void)api;
}
