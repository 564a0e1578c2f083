#pragma once

class QWidget;

// Views carry an integer tag (0 when never set), as a dynamic property so that any
// QWidget can be tagged, and are found again by it.
void setViewTag(QWidget* view, int tag);
int viewTag(const QWidget* view);
// The first view with the tag in root and its descendants, depth first in child
// order (root itself first); nullptr when none.
QWidget* viewWithTag(QWidget* root, int tag);

// Keeps a view and its descendants left to right whatever the application's
// direction (phone numbers, amounts, maps).
void forceLeftToRight(QWidget* view);
bool isRightToLeft();
