#pragma once
// Building a grid field from its "[Grids]" line: "field columns rows template" and, for a grid
// with row labels, the label width and one label per row on the lines after it. The columns
// take their models from the template dialog, loaded hidden with its own extra data.
#include <cstddef>
#include <memory>
#include <string_view>

#include "toolkit/dialogs/table/dialogrecord.h"

// The handler of one "[Grids]" line: text starts at the first value after the field id; the
// answer is the characters consumed, through the end of the line or of the last label line.
// A grid that cannot be built is destroyed: the field is no grid any more.
std::size_t YYGridExtraData(Dialog& d, Field& grid, std::string_view text);

enum class GridTemplateEvent { Init, Destroy };
// The procedure of a template dialog: at its start every control that is not numeric gets a
// fresh record (no range, no colours, no format), then the template's own extra data is
// applied; at its end the records go.
void YYGridTemplateProc(Dialog& templ, GridTemplateEvent event);
// A template dialog loaded hidden, outside the dialog table; nullptr when the resources have no
// dialog of that id.
std::unique_ptr<Dialog> loadGridTemplate(int id);
