#include "ui/DonePopupVC.h"

DonePopupVC::DonePopupVC() = default;
