#pragma once
// The option routine of image printing, twin of YYHardcopySet on ImagePrintOption: codes not
// listed and values out of range are ignored.
void YYPrintImageSet(int code, int value);
