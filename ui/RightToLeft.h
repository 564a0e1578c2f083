#pragma once

// Whether the application's layout direction is right to left now (read at each call).
bool isRightToLeftLayout();
