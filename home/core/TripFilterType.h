#pragma once

// The request kind a list filter applies to.
enum class TripFilterType { prebooking, tourism };
