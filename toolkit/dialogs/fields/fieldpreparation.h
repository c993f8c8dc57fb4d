#pragma once
// Preparing a new dialog's fields: each control of the template becomes a field with its
// record, its class-specific set-up (edit limits, button styles made automatic, images by
// control id) and its geometry in pixels.
#include <cstddef>
#include <functional>
#include <string_view>

#include "toolkit/dialogs/table/dialogrecord.h"

// The dialog's answer to its creation: its fields in window order, prepared.
void YYDialogInitFields(Dialog& d);
// One field from its control template (the class-specific preparation included).
Field prepareField(const res::Control& c, const plat::DialogBaseUnits& base, const plat::FontSpec& font);

// The dialog's font and the pixels of its client area by the rule of dialog units.
plat::FontSpec dialogFont(const res::Dialog& t);

// The parser of the dialogs' extra data, run on each new dialog once it is current; the extra
// data layer binds it (until then a dialog's extra data is left unread). Slot -1 marks a grid's
// column-template dialog, whose lists start on their first item.
void setExtraDataParser(std::function<void(Dialog&, int slot)> parser);
void applyExtraData(Dialog& d, int slot);

// The grid side of a "[Grids]" line: given the grid field and the text from the first value
// after the field id, it builds the grid and answers how many characters it consumed (the
// line and the row-label lines after it). Unbound, a "[Grids]" entry consumes its own line.
using GridExtraDataHandler = std::function<std::size_t(Dialog& d, Field& grid, std::string_view text)>;
void setGridExtraDataHandler(GridExtraDataHandler handler);
const GridExtraDataHandler& gridExtraDataHandler();
