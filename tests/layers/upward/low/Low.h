#pragma once

// A lower layer reaching up: what the include check must refuse.
#include "high/High.h"
