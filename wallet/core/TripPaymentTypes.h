#pragma once

// How a trip is paid.
enum class TripPaymentTypes { cash, wallet };
