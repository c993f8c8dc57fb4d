#pragma once
// What the window core needs of the toolkit layers built on it: the dialog layer, the graphics
// layer and the output drivers. Each layer binds its hooks when it starts (setDialogHooks, ...).
// Until a layer is there the core runs on the defaults below, which do the least that layer
// does: dialogs are empty panels of their template's size, graphics calls do nothing, there is
// no printer. The special windows (text editors, grid windows, bitmap viewers) answer the core
// through the virtual functions of their window records (windowtable.h).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/drawing/surface.h"
#include "platform/windows/widget.h"
#include "resources/resourcedata.h"
#include "toolkit/core/dialogshowmode.h"

struct MessageRecordType;
namespace res {
struct Dialog;
}
namespace plat {
class Surface;
}

// ---------------------------------------------------------------------------------------------
// Dialog layer

// The dialog table as far as the window core reads and writes it.
struct DialogTableType {
    int count = 0;                        // loaded dialogs
    int currentSlot = 0;
    int currentDialogId = 0;              // the dialog the field routines address, 0 none
    plat::Widget* activeModeless = nullptr;
    plat::Widget* defaultOwnerFrame = nullptr;
    int modalCount = 0;                   // dialogs shown semi-modeless (or modal) and not hidden
    plat::Widget* innermostModal = nullptr;
    int state1 = 0, state2 = 0, state3 = 0;
};
extern DialogTableType DialogTable;
// Makes the loaded dialog with this number current on both sides: the id the public routines
// address and the slot the window layer works on (whose dialog the dialog layer's current dialog
// is). Every lasting change of the current dialog goes through here, so that the two never name
// different dialogs; a number not loaded, 0 among them, leaves none current. Window-layer
// routines that switch the slot for a moment put it back themselves.
void selectDialogOnBothSides(int dialogNumber);

// What a dialog template measures as the content of a window (the template's outer size in
// pixels, whether it names a resizing control, whether its style lets it sit in a window).
struct DialogMeasure {
    int error = 0;           // NoSuchDialog not in the resources
    int width = 0, height = 0;
    bool resizable = false;
    bool styleFits = false;  // child and control style, no caption, no system menu
};
DialogMeasure measureDialogTemplate(int resourceId);

// A dialog field drawn on: its backing image and how to show what was drawn into it.
struct DrawingField {
    plat::Surface* surface = nullptr;
    std::function<void(const plat::Rect& area)> show{};
};

struct DialogHooks {
    // YYDialogCreate: loads the dialog as a child of the window's client (window -1: of the
    // owner); holder 1 makes the window's frame its holder. Error TooManyDialogs, NoSuchDialog or
    // DialogNotCreated.
    std::function<void(int resourceId, int dialogNumber, int window, bool holder, int& error)> create{};
    std::function<int(int dialogNumber)> find{};                       // slot 1.., -1 not loaded
    std::function<plat::Widget*(int slot)> widget{};                   // the dialog's window
    std::function<int(int slot)> dialogNumber{};
    // The current slot's dialog with a show type (DialogModeless or DialogSemiModeless).
    std::function<void(int x, int y, int showType, int focus, int holderMode, int& error)> show{};
    std::function<void(int slot, int& error)> hide{};                  // slot -1: the current slot
    std::function<void(int keepPages, int slot)> unload{};             // slot -1: the current slot
    std::function<void(plat::Widget* dialog)> detachChildren{};
    // A window is about to go: dialogs drop what they remember of it or of anything inside it
    // (where focus returns, whose input comes back), so hiding them later touches nothing freed.
    std::function<void(plat::Widget* window)> forgetWindow{};
    std::function<bool(plat::Widget* dialog)> resizable{};             // YYWindowRecordFlag
    std::function<plat::Widget*()> owner{};                            // YYDialogOwner
    std::function<void(int value)> undefinedInteger{};                 // YYDialogUndefinedInteger
    std::function<void(plat::Widget* spare, int flag)> modalDisable{};
    std::function<void(plat::Widget* window, int flag)> modalEnable{};
    std::function<void(plat::Widget* dialog)> selectFocusText{};       // YYFieldSelectText on the focus field
    // Every loaded dialog with a caption draws it active exactly when it is `active`.
    std::function<void(const plat::Widget* active)> drawActive{};
    std::function<void(int dialogNumber, int field, int& width, int& height)> fieldSize{};
    // The own cursors of dialog fields, kept in their field records: set (shape -1 clears) and
    // shown over the field; the shape (-1 none); all of them cleared (every control of every
    // loaded dialog but child dialogs, up-down controls and scroll bars).
    std::function<void(int dialogNumber, int field, int shape)> setFieldCursor{};
    std::function<int(int dialogNumber, int field)> fieldCursor{};
    std::function<void()> clearFieldCursors{};
    // YYDialogInfo: codes 10 to 14 and 16 to 18 about the current dialog (WInfoDialog).
    std::function<int(int code)> info{};
    // YYModalSnapshot: mode 1 begins a modal section (contents kept on screen), any other mode
    // ends it; skip is a window number left out (-1 none).
    std::function<void(int mode, int skip)> modalSnapshot{};
    // Makes field `field` of the dialog in `slot` (0: the dialog itself) a drawing target: sets
    // its drawn-on flag (it then reports mouse, expose and resize events) and gives its view a
    // backing image of the field's client size, which it shows. Null when the dialog or the
    // field has no window.
    std::function<DrawingField(int slot, int field)> drawingField{};
};
DialogHooks& dialogHooks();
// The id of the resizing control a template's "[Dialog]" extra-data line names, 0 none.
int templateStretchField(const res::Dialog& d);
void setDialogHooks(DialogHooks hooks);  // absent hooks keep their defaults

// ---------------------------------------------------------------------------------------------
// Graphics layer

// Members of the graphics state that the window core reads and writes.
struct GraphicsCoreState {
    int outputCount = 1;      // elements are carried out while above 0
    int recording = 0;        // 1 while the drawable is a recorded picture
    int quiet = 0;
    int hardcopy = 0;
    int hardcopyOpenCount = 0;
    int contextFlags = 0;     // drawing-context state flags
    int bitmapSlots = 1;      // memory-bitmap table
    int bitmapCount = 0;
    int pictureCount = 0;
    int imageDataCount = 0;
    int graphicsTextFromFile = 0;
};
extern GraphicsCoreState GraphicsState;

struct GraphicsHooks {
    std::function<void(int font, int bold, int italic, int& charWidth, int& charHeight)> createFonts{};
    std::function<void()> defaultPalette{};
    std::function<void()> initState{};
    // Completes a message record after the wait, in the coordinates of its drawable.
    std::function<void(int type, MessageRecordType& record)> refresh{};
    std::function<void()> reapplyArea{};         // IGrArea with the current fractions
    std::function<void()> deviceViewport{};
    std::function<void(int element)> screenElement{};
    std::function<void()> scaleDashes{};
    // Tells an open hard copy that the drawable changed size (element 18 asking only to rescale).
    std::function<void()> hardcopyResized{};
    std::function<void(int newCount, int oldCount)> bitmapTable{};
    std::function<void(int slot, int& error)> bitmapDestroy{};
    std::function<bool(int slot)> bitmapInUse{};
    // The memory bitmap in slot 0.. (nullptr: a free slot), WInfoBitmap 7 and 8 (stretch and
    // bitwise mode), a bitmap viewer's codes 3 to 5 and 101 (YYWindowScrollInfo), and the
    // stroke font file graphics text was loaded from (empty: none).
    std::function<plat::Surface*(int slot)> bitmapSurface{};
    std::function<int(int code)> bitmapMode{};
    std::function<int(int window, int code)> viewerInfo{};
    std::function<std::string()> strokeFontFile{};
};
GraphicsHooks& graphicsHooks();
void setGraphicsHooks(GraphicsHooks hooks);

// ---------------------------------------------------------------------------------------------
// Output drivers and image files

struct OutputHooks {
    // YYPrinterPageSize: the default printer's page in points, its colours; error out.
    std::function<void(int selection, int& shortSide, int& longSide, int& colours, int& error)> printerPageSize{};
    std::function<void(int mode, int pageCode)> pageMargins{};
    // YYPageSetupDialog, the toolkit's own Page Setup dialog (32010) for the current page-setup
    // record: paper, margins, orientation (0 portrait, 1 landscape) and copies in and out in the
    // unit of the unit code (0 thousandths of an inch, 2 hundredths of a millimetre), the
    // printer's device name in and out; answer 1 when confirmed. Unbound until the output
    // drivers bind it; the system page set-up serves meanwhile.
    std::function<void(int& paperWidth, int& paperHeight, int& left, int& top, int& right, int& bottom,
                       int& orientation, int& copies, int unitCode, int& answer, std::string& printer)>
        pageSetupDialog{};
    std::function<void(int slot, int& width, int& height, int& error)> metafileSelect{};
    // The enhanced metafile of slot 0.. as bytes, its recording ended first; empty when the slot
    // holds no picture. And bytes made the slot's picture (what it held dropped first), with the
    // picture's size in points from its frame; false when the slot does not exist.
    std::function<std::vector<std::uint8_t>(int slot)> metafileBytes{};
    std::function<bool(int slot, std::vector<std::uint8_t> bytes, int& width, int& height)> metafileLoad{};
    std::function<void(int element)> pictureElement{};
    // Memory pictures: kind of slot i (3 metafile, 6 recording, 0 free), its size.
    std::function<int(int slot)> pictureKind{};
    std::function<void(int slot, int& width, int& height)> pictureSize{};
    // Word 1.. of slot i's record, in its order: picture width and height in points, VDC width
    // and height, form, in-use, the CGM capacity and bytes used; 0 past them or without a record.
    std::function<int(int slot, int word)> pictureWord{};
    std::function<void()> releasePictures{};   // the memory-picture table
    // YYDriverRequest: one graphics element to the open hardcopy driver.
    std::function<void(int element)> driverRequest{};
    // YYOutputToScreen: ends a pending hard copy (its file closed, its print command run) and
    // returns graphics output to the screen.
    std::function<void()> outputToScreen{};
    // The hardcopy line width the drivers read (their option 9), set with the graphics state's.
    std::function<void(int width)> hardcopyLineWidth{};
    // Whether hardcopy settings are in force (a driver has been set up), which a window's
    // graphics start-up with "P" keeps.
    std::function<bool()> hardcopySettingsInForce{};
    // YYImageFileToArea: an image file drawn into the rectangle x1..x2, y1..y2 (pixels, y up) of
    // the current drawable, turned by the rotation; the reader's error and detail come back.
    std::function<void(std::string_view name, int rotation, int x1, int y1, int x2, int y2, int sourceKind,
                       int stretch, int stretchMode, int& reply, int& detail)>
        imageFileToArea{};
    // IGrSaveImage: the current drawable's graphics area into an image file (WBitmapSave).
    std::function<void(std::string_view fileName)> saveImage{};
    // The memory picture of slot i played into a new bitmap of its size (an image field shows
    // it); nullptr when the picture cannot be played.
    std::function<std::unique_ptr<plat::Surface>(int slot)> playPicture{};
    // The stored picture (an enhanced metafile of data kind KZVMETAFILE) of the resource id played
    // so too, at the size of its frame; nullptr when there is none or it cannot be played.
    std::function<std::unique_ptr<plat::Surface>(int resource)> playStoredPicture{};
    // PNG data (a stored PNGBITMAP) decoded into memory bitmap number (1..) over its whole size:
    // 0, or the image loader's error.
    std::function<int(int number, const std::vector<std::uint8_t>& png)> pngResourceLoad{};
};
OutputHooks& outputHooks();
void setOutputHooks(OutputHooks hooks);

// The hardcopy devices (HardcopyDeviceType), one driver each; 5 and 7 have none.
namespace HardcopyDevice {
enum Type : int {
    Hpgl = 1,
    PostScript = 2,
    Svg = 3,
    RasterPrinter = 4,   // a raster printer's data into a file
    BitImage = 6,        // an image file
    Dxf = 8,
    Cgm = 9,
    Printer = 10,        // the system's printer
    Metafile = 11,
    Hpgl2 = 12,
};
}  // namespace HardcopyDevice

// The hardcopy settings the start-up sets (the output drivers read them).
struct HardcopyDefaultsType {
    int deviceType = 0;
    int printerAvailable = 0;
    int resolution[4] = {0, 0, 0, 0};
    std::string dumpFileName;
    int pageShortSide = 0, pageLongSide = 0, pageCode = 0;
    int rasterMode = 0;
    std::string printerName;       // the default printer's device name
};
extern HardcopyDefaultsType HardcopyDefaults;
