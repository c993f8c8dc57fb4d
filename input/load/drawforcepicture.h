#pragma once
// The sign convention of the cap loads drawn into field 1087 of the current dialog: the cap, the
// global axes and the positive forces and moments. The picture is fixed; every call clears the
// field and draws it whole; a current dialog without field 1087 gets nothing.
void DRAWFORCEPICTURE();
