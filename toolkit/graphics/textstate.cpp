#include "toolkit/graphics/textstate.h"

TextStateType TextState;
