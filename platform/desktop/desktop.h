#pragma once
// What the desktop tells about itself: the colours of its user-interface roles, its fonts and
// its mouse. The toolkit asks for them by the codes of its information queries.
#include <string>

namespace plat {

// Roles of the application palette.
enum class SystemColour {
    Text, Base, WindowText, Window, ButtonText, Button, HighlightedText, Highlight,
    Light, Midlight, Dark, Shadow, ToolTipText, ToolTipBase, DisabledText
};
int systemColour(SystemColour role);  // red + 256 x green + 65536 x blue

enum class SystemFont { Dialog, Menu, StatusBar, MessageBox };
struct FontInfo {
    std::string face;
    int pointSize = 0;
    int weight = 400;  // 700 bold
    bool italic = false;
    bool underline = false;
};
FontInfo systemFont(SystemFont kind);

// The user's folders the desktop knows; empty when it has none of the kind.
enum class StandardFolder { Home, Desktop, Documents, Music, Movies, Pictures, Fonts, Data, Cache, Applications };
std::string standardFolder(StandardFolder kind);

int mouseButtonCount();
int doubleClickMilliseconds();

}  // namespace plat
