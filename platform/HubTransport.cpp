/*
 * Gives the transport interface's virtual destructor its one definition.
 */
#include "platform/HubTransport.h"

HubTransport::~HubTransport() = default;
