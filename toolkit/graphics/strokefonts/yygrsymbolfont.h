#pragma once
// Mode 1 makes the marker symbols ("symbols.chr") the current stroke font, in fixed pitch; any
// other mode undoes the last call with mode 1: the font that was current comes back (unless the
// symbols were current already) and so does the pitch. Calls come in pairs around a marker.
void YYGrSymbolFont(int mode);
