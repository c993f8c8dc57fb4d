#pragma once
// A short video written by a test itself: uncompressed frames in the YUV4MPEG2 format (4:2:0,
// full-range YCbCr), which the media framework reads without any encoder on the machine.
#include <string>
#include <vector>

namespace harness {

// One frame per colour (red + 256 green + 65536 blue), each filling the whole picture, shown
// for 1/framesPerSecond seconds. Width and height are even.
void writeTestVideo(const std::string& path, int width, int height, int framesPerSecond,
                    const std::vector<int>& frameColours);

}  // namespace harness
