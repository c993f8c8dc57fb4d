/*
 * Defines the globals through which the text routines and outputs share state.
 */
#include "toolkit/graphics/text/textstate.h"

TextStateType TextState;
DeviceTextCapsType ScreenTextCaps, HardcopyTextCaps;
TextElementType TextElement;
