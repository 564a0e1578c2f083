#include "devserver/DevApi.h"
#include "devserver/DevRoutes.h"

void addWalletRoutes(DevApi& api)
{
    (void)api;
}
