/*
 * Defines the text globals that the graphics routines share.
 */
#include "toolkit/graphics/textstate.h"

TextStateType TextState;
DeviceTextCapsType ScreenTextCaps, HardcopyTextCaps;
TextElementType TextElement;
