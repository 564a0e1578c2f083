/*
 * An empty type for the lower layer; it includes nothing.
 */
#pragma once

struct Low { };
