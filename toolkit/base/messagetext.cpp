// The message texts of the toolkit by category: its own error numbers, the operating system's
// messages and the codes of the libraries it uses.
#include <algorithm>
#include <cstring>
#include <string>

#include "toolkit/base/errorreport.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/base/toolkiterror.h"

namespace {

// One row of a message table. The tables are constexpr arrays whose texts point to string
// literals, so nothing is allocated or freed for them, and lookUp hands out copies.
struct NumberedText {
    // Compared as a signed int, which lets the negative compression codes match. A number has a
    // meaning only together with its category: 2 is "need dictionary" in compressionCodes but an
    // unspecified error in mailCodes.
    int number;
    // Must be non-null and zero-terminated, because lookUp builds a std::string straight from the
    // pointer.
    const char* text;
};

// The rows for category 1. They are keyed by the ToolkitError constants and not by literal
// numbers, so a constant whose value changes takes its text along. The order of the rows has no
// effect unless two share a number; then the earlier one wins. A constant without a row yields an
// empty text and no failure, so a new error needs a row here to get any wording.
constexpr NumberedText toolkitErrors[] = {
    {ToolkitError::FileOpenFailed, "Error opening file or device"},
    {ToolkitError::FileReadWriteFailed, "Error reading/writing file or device"},
    {ToolkitError::FileCloseFailed, "Error closing file or device"},
    {ToolkitError::NumberTooLarge, "Number too large in string to numeric conversion"},
    {ToolkitError::NoSubstring, "No substring found"},
    {ToolkitError::ExtraDecimalPoint, "More than one decimal point in number"},
    {ToolkitError::InvalidCharacter, "Invalid character detected"},
    {ToolkitError::SystemError, "Operating system error"},
    {ToolkitError::BadUnitRange, "Graphics unit range is invalid"},
    {ToolkitError::NumberToTextFailed, "Numeric to string conversion error"},
    {ToolkitError::BadCircleOrArc, "Circle/ellipse radius <=0, height ratio<=0 or arc angle=0"},
    {ToolkitError::BadParallelogramSide, "Length of axis-parallel side of a parallelogram is =<0"},
    {ToolkitError::ZeroShapeSize, "Width/height=0 for a rectangle/triangle/parallelogram"},
    {ToolkitError::NoProgramName, "No program name specified to IOsExecute"},
    {ToolkitError::CharacterSetOverflow, "Too many bytes in char set during conversion from ASCII"},
    {ToolkitError::ImageFormatUnsupported, "Image file format not supported"},
    {ToolkitError::PolygonBordersCross, "Borders cross in simple polygon definition"},
    {ToolkitError::PageTooLargeForRaster, "Requested page size too large for raster image buffer"},
    {ToolkitError::ColourNotSelected, "Failed to select requested colour"},
    {ToolkitError::TooManyFilesMatched, "Number of files matched by IOsDirInfo exceeds array size"},
    {ToolkitError::UnknownColour, "Unknown colour name/number specified to IGrColour/IGrColourN"},
    {ToolkitError::ContoursNotIncreasing, "Contour heights must increase monotonically"},
    {ToolkitError::BadAreaRange, "Invalid X and/or Y range in IGrArea/IGrViewport/IGrReplayArea"},
    {ToolkitError::NoHardcopyDriver, "No graphics hardcopy driver currently selected"},
    {ToolkitError::FillTooComplex, "Fill too complex in IGrPolygonComplex"},
    {ToolkitError::DriverDeviceMismatch, "Mismatched driver/device in hardcopy options file"},
    {ToolkitError::CopyOntoItself, "Source and target file names same in copy command"},
    {ToolkitError::MinAboveMax, "Min value greater than max value in IPgHighLow"},
    {ToolkitError::PrinterUnavailable, "Windows printer not available"},
    {ToolkitError::ImageTransferFailed, "Bit image transfer failed in IGrPrintImage"},
    {ToolkitError::BadCharacterCode, "Invalid character code in WGrTextWidth"},
    {ToolkitError::BadMenuItem, "Invalid menu item"},
    {ToolkitError::NoSuchMenuOrBar, "Menu or toolbar not present in resource"},
    {ToolkitError::BadWindowHandle, "Invalid window handle"},
    {ToolkitError::CommonDialogFailed, "Common dialog function call failed"},
    {ToolkitError::NoDialogSelected, "No dialog currently selected"},
    {ToolkitError::BadField, "Invalid field identifier or field type mismatch"},
    {ToolkitError::NoSuchDialog, "Dialog not present in resource"},
    {ToolkitError::DialogNotSelectable, "Unable to select specified dialog"},
    {ToolkitError::FieldValueOutOfRange, "Attempt to store an out of range dialog field value"},
    {ToolkitError::FieldValueUndefined, "Field value undefined"},
    {ToolkitError::BadOptionNumber, "Option number out of range or invalid item ID"},
    {ToolkitError::BadTabNumber, "Invalid tab number specified"},
    {ToolkitError::BadProgressRange, "Invalid range specified for progress bar"},
    {ToolkitError::BadDialogMode, "Invalid dialog mode"},
    {ToolkitError::BadImageId, "Invalid resource image identifier"},
    {ToolkitError::ParentHidden, "Unable to display window/dialog, parent window hidden"},
    {ToolkitError::CellOutOfRange, "Cell coordinates out of range"},
    {ToolkitError::GridTooLarge, "Grid size limits exceeded"},
    {ToolkitError::BadTarget, "Invalid target drawing surface"},
    {ToolkitError::BitmapNotCreated, "Memory bitmap creation failed"},
    {ToolkitError::BadBitmapHandle, "Invalid memory bitmap handle"},
    {ToolkitError::NotChildWindow, "Only child windows can be converted into editors or viewers"},
    {ToolkitError::ReceiverTooSmall, "Variable too small to receive text"},
    {ToolkitError::BadEditorMode, "Invalid editor mode"},
    {ToolkitError::EditorMenuInsideParent, "Editor cannot have menu in InsideParent child window"},
    {ToolkitError::UserMenuInModalWindow, "User menu not supported with modal editor or grid window"},
    {ToolkitError::EditorStartFailed, "General problem initializing editor"},
    {ToolkitError::NotEditor, "Current window is not a text editor"},
    {ToolkitError::BadTrackbarRange, "Invalid range specified for trackbar"},
    {ToolkitError::HelpViewerFailed, "General help viewer error"},
    {ToolkitError::BadHelpExtension, "Not a valid help file extension"},
    {ToolkitError::NoCommandLine, "Editor does not have a command line"},
    {ToolkitError::CommandLineInsideParent, "Editor cannot have command line in InsideParent child window"},
    {ToolkitError::ProcessTimedOut, "External process timed out before completion"},
    {ToolkitError::OpenGlFailed, "Failed to enable OpenGL graphics"},
    {ToolkitError::BitmapInViewer, "Cannot destroy memory bitmap while in use by bitmap viewer"},
    {ToolkitError::BitmapInUse, "Specified memory bitmap is already in use"},
    {ToolkitError::AlreadyConverted, "Window already converted to a different type"},
    {ToolkitError::BadViewerMode, "Invalid bitmap viewer mode"},
    {ToolkitError::ViewerStartFailed, "General problem initializing bitmap viewer"},
    {ToolkitError::PixmapsLow, "X server modal dialog/window pixmap resources are low"},
    {ToolkitError::PixmapsExhausted, "X server modal dialog/window pixmap resources are exhausted"},
    {ToolkitError::BadBitwiseMode, "Invalid bitmap bitwise mode"},
    {ToolkitError::ZlibFailed, "Zlib compression/decompression error"},
    {ToolkitError::DialogStyleUnfit, "Specified dialog has wrong style to be combined with a window"},
    {ToolkitError::ParentHasDialog, "Parent window is combined with a dialog"},
    {ToolkitError::DialogHasWindow, "Current dialog is combined with a window"},
    {ToolkitError::DuplicateTreeItem, "Item identifier already exists in treeview field"},
    {ToolkitError::NotBranch, "Treeview item is not a branch"},
    {ToolkitError::BadRegistryKey, "Invalid pre-defined registry key"},
    {ToolkitError::GridMenuInsideParent, "Grid window cannot have menu in InsideParent child window"},
    {ToolkitError::BadGridMode, "Invalid grid window mode"},
    {ToolkitError::GridWindowStartFailed, "General problem initializing grid window"},
    {ToolkitError::FileExceedsGrid, "Data file contains more rows or columns than grid field"},
    {ToolkitError::NoMenuCellMatch, "Unable to match value from file with menu cell option"},
    {ToolkitError::ParentConverted, "Parent window is converted to a special type"},
    {ToolkitError::InsideParentWindowsExist, "Cannot convert window when InsideParent windows exist"},
    {ToolkitError::NoFontName, "No name specified for user-defined font"},
    {ToolkitError::MetafileNotCreated, "Memory metafile creation failed"},
    {ToolkitError::BadMetafileHandle, "Invalid memory metafile handle"},
    {ToolkitError::MetafileFormatUnsupported, "Unsupported metafile format"},
    {ToolkitError::CgmMetafileFull, "CGM memory metafile full"},
    {ToolkitError::SaveFromMetafile, "Cannot save image when drawable is a metafile"},
    {ToolkitError::PrintFromMetafile, "Cannot print image when drawable is a metafile"},
    {ToolkitError::BitmapOpOnMetafile, "Bitmap operation on memory metafile not allowed"},
    {ToolkitError::BitmapPutGetFailed, "Bitmap put/get operation failed"},
    {ToolkitError::BadEditorBuffer, "Invalid editor buffer"},
    {ToolkitError::NoEditorBufferLeft, "No more editor buffers available"},
    {ToolkitError::SubDialogCannotClose, "Cannot hide or unload a sub-dialog"},
    {ToolkitError::FormatInPlainEditor, "Cannot set format in non-RTF editor window"},
    {ToolkitError::InputOnMemoryDrawable, "Graphical input not allowed in memory bitmap/metafile"},
    {ToolkitError::ImageSaveApiFailed, "API error during bit image save"},
    {ToolkitError::VertexLimit, "3D model vertex limit exceeded. Increase MAXVERTEX."},
    {ToolkitError::FacetLimit, "3D model facet limit exceeded. Increase MAXFACET."},
    {ToolkitError::BadMaterialNumber, "3D model material number invalid"},
    {ToolkitError::WorkspaceFull, "3D model workspace full. Increase MAXWORK."},
    {ToolkitError::WorkspaceEmpty, "3D model internal error: Workspace empty."},
    {ToolkitError::ModelFileFormatUnsupported, "Unsupported 3D model file format"},
    {ToolkitError::NoRoomForModelFile, "Insufficient space to add data from 3D model file"},
    {ToolkitError::MaterialsNotAdded, "Unable to add one or more materials from a 3D model file"},
    {ToolkitError::HelpSupportMissing, "HTML Help support DLL (DORVAX/DORVAX64) not found"},
    {ToolkitError::MailLibraryMissing, "MAPI32.DLL not found. Unable to send email"},
    {ToolkitError::MailProgramFailed, "Error invoking email program"},
    {ToolkitError::MailEncodingFailed, "Error encoding email attachments"},
    {ToolkitError::NoMailRecipient, "At least one email recipient must be specified"},
    {ToolkitError::BadSoundFile, "Unsupported or invalid sound file"},
    {ToolkitError::TooManyDialogs, "Too many dialogs"},
    {ToolkitError::DialogNotCreated, "Dialog creation failed"},
    {ToolkitError::FacetTooLarge, "Facet polygon too large in 3D model"},
    {ToolkitError::BadRotationAngle, "Invalid memory bitmap rotation angle"},
    {ToolkitError::DialogAlreadyLoaded, "Dialog is already loaded"},
    {ToolkitError::NoCommandHistory, "Editor does not have a command history"},
    {ToolkitError::NoHomeDirectory, "Unable to locate home directory"},
    {ToolkitError::ClipboardFailed, "Error accessing the clipboard"},
    {ToolkitError::ClipboardTypeMismatch, "Clipboard data type mismatch"},
    {ToolkitError::NotSpecialWindow, "Current window is not a special purpose window"},
    {ToolkitError::NoCursorOnDrawable, "Current drawable cannot display a cursor"},
    {ToolkitError::DatabaseNotStarted, "ODBC interface not initialised"},
    {ToolkitError::NoSuchRecord, "Specified database record does not exist"},
    {ToolkitError::BadDatabaseHandle, "Invalid database handle"},
    {ToolkitError::TooManyParts, "Too many parts in 3D model"},
    {ToolkitError::BadPartNumber, "3D model part number invalid"},
    {ToolkitError::VertexNotInPart, "3D model vertex number invalid. Not in current part."},
    {ToolkitError::PartsNotContiguous, "Part definitions not contiguous in 3D DXF file"},
    {ToolkitError::BadFacetNumber, "3D model facet number invalid"},
    {ToolkitError::SqlFailed, "SQL statement execution failed"},
    {ToolkitError::BadStretchMode, "Invalid memory bitmap stretch mode"},
    {ToolkitError::RowsetFetchFailed, "Fetching a rowset failed in ODBC interface"},
    {ToolkitError::ImageTooLarge, "Image size too large"},
    {ToolkitError::DatabaseValueUndefined, "Database value(s) undefined"},
    {ToolkitError::GridColumnTypeMismatch, "Grid column type mismatch"},
    {ToolkitError::BadFacet, "Badly formed 3D model facet"},
    {ToolkitError::BadGridRowCount, "Invalid number of grid rows"},
    {ToolkitError::SoundApiFailed, "Error in call to ALSA sound api"},
    {ToolkitError::EditorFontNotFound, "Editor font not found"},
    {ToolkitError::BadEditorFontNumber, "Invalid editor font number"},
    {ToolkitError::DialogNotResizable, "Dialog is not resizable"},
    {ToolkitError::LineOutOfRange, "Editor line number out of range"},
    {ToolkitError::BadPaletteSize, "Invalid palette size"},
    {ToolkitError::JpegFailed, "JPEG library compression/decompression error"},
    {ToolkitError::TooManyWindows, "Too many windows"},
    {ToolkitError::WindowNotCreated, "Window creation failed"},
    {ToolkitError::TooManyBitmaps, "Too many memory bitmaps"},
    {ToolkitError::TooManyMetafiles, "Too many memory metafiles"},
    {ToolkitError::MultimediaApiFailed, "Error in call to MCI multimedia api"},
    {ToolkitError::BadMenuProperty, "Invalid menu property type or state"},
    {ToolkitError::BadDayOrMonth, "Invalid day or month number"},
    {ToolkitError::PolylineLimit, "3D model polyline limit exceeded. Increase MAXLINE."},
    {ToolkitError::BadPolyline, "Badly formed 3D model polyline"},
    {ToolkitError::BadLineNumber, "3D model line number invalid"},
    {ToolkitError::BadIconHandle, "Invalid memory icon handle"},
    {ToolkitError::TooManyIcons, "Too many memory icons"},
    {ToolkitError::BadIconSize, "Invalid memory icon size"},
    {ToolkitError::BadBitmapSize, "Invalid memory bitmap size"},
    {ToolkitError::BadMetafileSize, "Invalid memory metafile size"},
    {ToolkitError::BadBlockLength, "Bad block length in W3D file"},
    {ToolkitError::TooManyDxfBlocks, "Too many BLOCK sections in a DXF file"},
    {ToolkitError::MaterialUndefined, "3D model material undefined"},
    {ToolkitError::BadStlRecord, "Invalid record in STL file"},
    {ToolkitError::NotMultiBuffer, "Editor is not multi-buffer"},
    {ToolkitError::NoClientFonts, "No client side fonts found"},
    {ToolkitError::BadTreeviewFile, "Invalid treeview definition file"},
    {ToolkitError::ArrayTooSmall, "Array dimensions smaller than specified plot size"},
};

// The rows for category 6. The numbers have gaps: 4 or 13, for example, finds no row and gives an
// empty text, and the general wording of row 2 is not put in its place. Each text is passed on as
// one string, the closing remark that nothing was sent included, so a caller need not add it.
constexpr NumberedText mailCodes[] = {
    {1, "The user canceled one of the dialog boxes. No message was sent."},
    {2, "One or more unspecified errors occurred. No message was sent."},
    {3, "There was no default logon, and the user failed to log on successfully when the logon dialog box was displayed. No message was sent."},
    {5, "There was insufficient memory to proceed. No message was sent."},
    {9, "There were too many file attachments. No message was sent."},
    {10, "There were too many recipients. No message was sent."},
    {11, "The specified attachment was not found. No message was sent."},
    {12, "The specified attachment could not be opened. No message was sent."},
    {14, "A recipient did not appear in the address list. No message was sent."},
    {15, "The type of a recipient was not MAPI_TO, MAPI_CC, or MAPI_BCC. No message was sent."},
    {18, "The text in the message was too large. No message was sent."},
    {21, "A recipient matched more than one of the recipient descriptor structures and MAPI_DIALOG was not set. No message was sent."},
    {25, "One or more recipients were invalid or did not resolve to any address."},
};

// The rows for category 3, with the signs zlib uses: positive codes are special outcomes of a call
// that did not fail, negative ones are errors. The sign must reach the lookup unchanged, since 2
// finds "need dictionary" and -2 finds "stream error". Zero, zlib's success code, has no row and
// so gives an empty text.
constexpr NumberedText compressionCodes[] = {
    {1, "stream end"},           {2, "need dictionary"},      {-1, "file error"},
    {-2, "stream error"},        {-3, "data error"},          {-4, "insufficient memory"},
    {-5, "buffer error"},        {-6, "incompatible version"},
};

// Taking the array by reference lets the compiler deduce N, so the search knows the real length of
// each table. A row can be added without a count or an end marker to keep in step. A table that
// has decayed to a plain pointer would not compile here.
template <std::size_t N>
std::string lookUp(const NumberedText (&table)[N], int number) {
    // A linear search from the first row, so the tables need no order. Replacing it by a binary
    // search would require sorting them first: compressionCodes, for one, runs 1, 2, -1, -2.
    const auto it = std::find_if(std::begin(table), std::end(table),
                                 [number](const NumberedText& t) { return t.number == number; });
    // The end position must be tested before the iterator is used, as it points to no row. An
    // unknown number becomes an empty string and not an error: with mailCodes, 5 gives the text
    // about insufficient memory, while 4 gives "".
    return it == std::end(table) ? std::string() : std::string(it->text);
}

// Texts supplied by the system or a library pass through a 512-character work text; the
// first zero character ends them.
constexpr int workTextLength = 512;

std::string osMessage(int code) {
    // Zero means that no error occurred. Without this test strerror would supply a text for it,
    // such as "Success", and that would appear as a message.
    if (code == 0) return {};
    // One character more than the limit, so that a text of the full 512 characters still has room
    // for its terminating zero. The initializer fills the buffer with zeros, so it holds a valid
    // empty string even before the call.
    char work[workTextLength + 1] = {};
    // The size passed counts the terminator: 513 here lets at most 512 characters of text through.
    // Passing workTextLength alone would lose the last character of a text that fills the limit.
    YYOsErrorText(code, work, workTextLength + 1);
    // Only the characters before the first zero are taken; the unused rest of the buffer does not
    // become part of the string.
    return std::string(work, std::strlen(work));
}

}  // namespace

// Chooses a source by category, builds the whole text in a local string, and only then cuts it and
// copies it to the caller's span. The same number can therefore give different texts: 2 is looked
// up as a system error in category 2, as "need dictionary" in category 3 and as an unspecified
// mail error in category 6. An unknown number in a known category is not reported; it simply
// produces an empty message.
void YYMessageText(int number, std::span<char> text, int category) {
    std::string message;
    switch (category) {
        case 1: message = lookUp(toolkitErrors, number); break;
        // Categories 2 and 4 share one path, so a given number has the same text in both. The
        // number must be one that strerror understands, that is, an errno value.
        case 2:
        case 4: message = osMessage(number); break;
        case 3: message = lookUp(compressionCodes, number); break;
        // No database interface records its diagnostics in this program.
        case 5: break;
        case 6: message = lookUp(mailCodes, number); break;
        // The number plays no part here: the text is whatever message the JPEG side holds at the
        // moment of the call. It has to be fetched before another JPEG operation can replace it.
        // The text is cut at its first zero character, so nothing behind a terminator is copied
        // out.
        case 8: message = vl::untilZero(vl::jpegLastMessage()); break;
        // No multimedia interface on this platform: its codes have no text.
        case 9: break;
        // An unknown category, such as 0 or 7, leaves the caller's text exactly as it was. This
        // differs from categories 5 and 9, which leave the switch with an empty message and still
        // go through the copy below. A caller that may pass other categories should set the text
        // beforehand.
        default: return;
    }
    // Keeps the 512-character limit for every source. In practice it matters only for the JPEG
    // message: osMessage has already cut its text to that length, and the table texts are far
    // shorter.
    if (message.size() > workTextLength) message.resize(workTextLength);
    // The span's own size is the receiver's length, so it may be smaller than the message. No zero
    // character is appended here, unlike in the terminated number conversions, which add '\0'
    // before they call padCopy; the receiver must not be read as a C string on the strength of
    // this call.
    vl::padCopy(message, text);
}

// Writes the system's text for an error code as a zero-terminated string, cut to fit. The size is
// that of the whole buffer, terminator included, and the buffer must really have that many
// characters. Unlike osMessage it does not treat code 0 specially, so a direct caller gets the
// system's text for "no error" too.
void YYOsErrorText(int code, char* buffer, int size) {
    // With no room even for the terminator nothing is written. The test also protects the
    // subtraction below: for size 0, size - 1 is -1, which as a std::size_t would become a huge
    // limit. A null buffer is therefore acceptable only together with a size of 0 or less.
    if (size <= 0) return;
    // Copied into a string at once, because strerror may return a shared buffer that a later call
    // overwrites.
    const std::string message = std::strerror(code);
    // One place is held back for the terminator. With size 8, "No such file or directory" is cut
    // to 7 characters, "No such", and the zero goes into the eighth place; with size 1, n is 0 and
    // the result is an empty string.
    const std::size_t n = std::min(message.size(), static_cast<std::size_t>(size - 1));
    std::memcpy(buffer, message.data(), n);
    // The copy above takes only the n characters of text, so the terminator has to be set
    // separately. n is at most size - 1, which keeps this write inside the buffer, and osMessage
    // relies on it when it measures the text with strlen.
    buffer[n] = '\0';
}
