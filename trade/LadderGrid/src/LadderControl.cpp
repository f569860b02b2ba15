/*
 * Defines the destructor of the control interface out of line.
 */
#include "LadderGrid/LadderControl.h"

ILadderControl::~ILadderControl() = default;
