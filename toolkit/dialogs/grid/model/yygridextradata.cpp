#include "toolkit/dialogs/grid/model/yygridextradata.h"

#include <charconv>
#include <new>

#include "resources/resources.h"
#include "toolkit/dialogs/fields/fieldpreparation.h"
#include "toolkit/dialogs/grid/model/gridbuild.h"

namespace {

// Reads a blank-separated integer at pos, moving pos past it; false when there is none.
bool readInteger(std::string_view text, std::size_t& pos, int& value) {
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
    const auto r = std::from_chars(text.data() + pos, text.data() + text.size(), value);
    if (r.ec != std::errc()) return false;
    pos = static_cast<std::size_t>(r.ptr - text.data());
    return true;
}

std::size_t pastLineEnd(std::string_view text, std::size_t pos) {
    const std::size_t end = text.find('\n', pos);
    return end == std::string_view::npos ? text.size() : end + 1;
}

// The steps that follow the size: the template, the row labels, the columns and the layout.
// pos moves past the label lines read; false when a step fails.
bool buildFromTemplate(GridRecord& g, int templateId, std::string_view text, std::size_t& pos) {
    const std::unique_ptr<Dialog> templ = loadGridTemplate(templateId);
    if (!templ) return false;
    bool ok = true;
    if (g.hasStyle(GridRowLabels)) {
        pos = pastLineEnd(text, pos);
        int width = 0;
        std::size_t at = pos;
        ok = readInteger(text, at, width);
        const int used = ok ? YYGridBuildRowLabels(g, width, text.substr(pos)) : -1;
        ok = used >= 0;
        if (ok) pos += static_cast<std::size_t>(used);
    }
    ok = ok && YYGridBuildColumns(g, *templ) == 1;
    YYGridLayout(g);
    YYGridTemplateProc(*templ, GridTemplateEvent::Destroy);
    if (!ok) return false;
    g.initialised = 1;
    g.templateDialog = templateId;
    g.lineColour = 0;
    return true;
}

}  // namespace

void YYGridTemplateProc(Dialog& templ, GridTemplateEvent event) {
    for (Field& f : templ.fields)
        if (!isNumericClass(f.cls)) f.record = FieldRecord{};
    if (event == GridTemplateEvent::Init) applyExtraData(templ, -1);
}

std::unique_ptr<Dialog> loadGridTemplate(int id) {
    const res::Dialog* t = res::findDialog(id);
    if (!t) return nullptr;
    auto d = std::make_unique<Dialog>();
    d->resourceId = id;
    d->templ = t;
    d->style = t->style;
    d->record.dialogId = id;
    YYDialogInitFields(*d);
    // The template is no dialog of the program's: its buttons keep the styles the resource gives
    // them (a plain check box is no automatic one, and gives a column without cells).
    const auto& items = t->items();
    for (std::size_t k = 0; k < d->fields.size() && k < items.size(); ++k)
        if (d->fields[k].cls == FieldClass::Button) d->fields[k].style = items[k].style;
    YYGridTemplateProc(*d, GridTemplateEvent::Init);
    return d;
}

std::size_t YYGridExtraData(Dialog& d, Field& grid, std::string_view text) {
    std::size_t pos = 0;
    int columns = 0, rows = 0, templateId = 0;
    const bool read = readInteger(text, pos, columns) && readInteger(text, pos, rows) && readInteger(text, pos, templateId);
    if (grid.cls != FieldClass::Grid) return pastLineEnd(text, pos);
    if (!grid.grid) YYGridCreate(grid, d.record.dialogId);
    GridRecord& g = *grid.grid;
    g.dialogId = d.record.dialogId;
    bool ok = read && columns >= 1 && rows >= 1;
    if (ok) {
        try {
            YYGridSetSize(g, rows, columns);
            g.templateColumnCount = columns;
            if (!g.initialised) ok = buildFromTemplate(g, templateId, text, pos);
        } catch (const std::bad_alloc&) {
            ok = false;
        }
    }
    if (!ok) YYGridDestroy(grid);
    // The labels end with their last line; otherwise the entry ends with its own line.
    return pos > 0 && pos <= text.size() && text[pos - 1] == '\n' ? pos : pastLineEnd(text, pos);
}
