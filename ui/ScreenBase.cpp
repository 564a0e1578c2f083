/*
 * Hands the parent to ViewController and sets up nothing more.
 */
#include "ui/ScreenBase.h"

ScreenBase::ScreenBase(QWidget* parent)
    : ViewController(parent)
{
}
