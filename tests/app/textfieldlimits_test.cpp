// Every field of every dialog that the engineer types a text into takes no more characters than
// the code reading it keeps. Typed past that, the field stops and says so; a text taken whole
// and cut later lost its end unseen (an output name that lost its ".svg" sent the picture
// elsewhere, reported as done). Each field is listed with its reader here: a new field without
// one fails, as does a limit above what its reader keeps.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <type_traits>
#include <utility>

#include "app/projectdialogs/projectdialogids.h"
#include "app/resid.h"
#include "input/load/loadids.h"
#include "input/soil/soillayerids.h"
#include "model/inputpara.h"
#include "resources/resources.h"
#include "results/plots/plotdialogids.h"
#include "results/tables/pilecapresultsids.h"
#include "tests/app/shellfixture.h"
#include "toolkit/dialogs/fields/fieldclass.h"
#include "toolkit/dialogs/fields/menufield.h"
#include "toolkit/dialogs/fields/numericfieldmessage.h"
#include "toolkit/dialogs/grid/window/griddialogids.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/output/pagesetup/optiondialogs.h"
#include "toolkit/output/pagesetup/pagesetupids.h"

namespace {

// What the reader of a text field keeps: a number of characters, or the whole text (a file name
// the system refuses when too long, a typed choice refused when it names no option).
constexpr int WholeText = 0;

template <class Text>
constexpr int lengthOf() {
    return std::remove_cvref_t<Text>::length;
}

struct Reader {
    int dialog, field;
    int keeps;
    const char* what;
};

const Reader kReaders[] = {
    // The project's title record.
    {projectdialogs::TitleDialog, projectdialogs::TitleField, lengthOf<decltype(PROJECTTITLE)>(), "title"},
    {projectdialogs::TitleDialog, projectdialogs::JobField, lengthOf<decltype(JOBNUMBER)>(), "job number"},
    {projectdialogs::TitleDialog, projectdialogs::EngineerField, lengthOf<decltype(DESIGNENGINEER)>(), "engineer"},
    {projectdialogs::TitleDialog, projectdialogs::ClientField, lengthOf<decltype(CLIENTNAME)>(), "client"},
    {projectdialogs::TitleDialog, projectdialogs::DescriptionField, lengthOf<decltype(PROJECTDESCRIPTION)>(),
     "description"},
    // A soil layer's name; a load case's name in the load case table's column (template 157).
    {soillayer::SoilLayerDialog, soillayer::LayerName, lengthOf<decltype(LAYERNAME(1))>(), "layer name"},
    {157, 1474, lengthOf<decltype(LOADCASENAME(1))>(), "load case name"},
    // The pile typed into a pile list is a choice.
    {pycurveoutput::PyCurvesDialog, pycurveoutput::PileMenu, WholeText, "p-y curves' pile"},
    {headcurves::DialogId, headcurves::PileMenu, WholeText, "head curves' pile"},
    {pilecapresults::CapDialog, pilecapresults::PileMenu, WholeText, "pile top results' pile"},
    // The output's file name of every device dialog and page set-up, and the PostScript command.
    {32003, pagesetup::FileField, OutputNameText::length, "SVG file"},
    {32006, pagesetup::FileField, OutputNameText::length, "bit image file"},
    {32008, pagesetup::FileField, OutputNameText::length, "DXF file"},
    {32009, pagesetup::FileField, OutputNameText::length, "CGM file"},
    {32011, pagesetup::FileField, OutputNameText::length, "metafile"},
    {pagesetup::PlotterPageSetup, pagesetup::FileField, OutputNameText::length, "plotter or printer file"},
    {pagesetup::EpsPageSetup, pagesetup::FileField, OutputNameText::length, "EPS file"},
    {pagesetup::EpsOptionsPageSetup, pagesetup::FileField, OutputNameText::length, "EPS file"},
    {pagesetup::PostScriptDialog, pagesetup::FileField, OutputNameText::length, "PostScript file"},
    {pagesetup::PostScriptDialog, pagesetup::CommandField, OutputNameText::length, "PostScript command"},
    // The grid window's find and replace texts (1024 each in its record), and its HTML choices:
    // the title (260), font family (40) and size (4), and the file, opened as typed.
    {griddialogs::FindDialog, griddialogs::FindTextField, 1024, "find text"},
    {griddialogs::ReplaceDialog, griddialogs::FindTextField, 1024, "find text"},
    {griddialogs::ReplaceDialog, griddialogs::ReplaceTextField, 1024, "replace text"},
    {griddialogs::SaveHtmlDialog, griddialogs::HtmlFileField, WholeText, "HTML file"},
    {griddialogs::SaveHtmlDialog, griddialogs::HtmlTitleField, 260, "HTML title"},
    {griddialogs::SaveHtmlDialog, griddialogs::FontFamilyBox, 40, "HTML font family"},
    {griddialogs::SaveHtmlDialog, griddialogs::FontSizeBox, 4, "HTML font size"},
    // The Analyze dialog's spare edit lies beyond its area: nothing types into it or reads it.
    {IDD_ANALYZE, 1224, WholeText, "Analyze dialog's spare edit"},
};

const Reader* readerOf(int dialog, int field) {
    for (const Reader& r : kReaders)
        if (r.dialog == dialog && r.field == field) return &r;
    return nullptr;
}

bool typedInto(const Field& f) {
    if (f.readOnly) return false;
    return f.cls == FieldClass::Edit || isNumericClass(f.cls) || isEditableCombo(f);
}

class TextFieldLimits : public Shell {
protected:
    void SetUp() override {
        Shell::SetUp();
        start();
    }
};

TEST_F(TextFieldLimits, EveryTypedFieldTakesNoMoreThanItsReaderKeeps) {
    std::set<std::pair<int, int>> met;
    for (const res::Dialog& t : res::catalogue().dialogs) {
        const bool loadedBefore = findDialogById(t.id) != nullptr;
        if (!loadedBefore) WDialogLoad(t.id);
        Dialog* d = findDialogById(t.id);
        ASSERT_NE(d, nullptr) << "dialog " << t.id;
        for (const Field& f : d->fields) {
            if (!typedInto(f)) continue;
            const std::string where = "field " + std::to_string(f.id) + " of dialog " + std::to_string(t.id);
            const int limit = f.record.textLimit;
            // A number's text: what the number readers take.
            if (isNumericClass(f.cls)) {
                EXPECT_GT(limit, 0) << where;
                EXPECT_LE(limit, NumberTextLength) << where;
                continue;
            }
            const Reader* r = readerOf(t.id, f.id);
            if (!r) {
                ADD_FAILURE() << where << " is typed into, and no reader is listed for it";
                continue;
            }
            met.insert({r->dialog, r->field});
            if (r->keeps == WholeText) continue;
            EXPECT_GT(limit, 0) << where << ", " << r->what;
            EXPECT_LE(limit, r->keeps) << where << ", " << r->what;
        }
        if (!loadedBefore) {
            WDialogSelect(t.id);
            WDialogUnload();
        }
    }
    // Every reader listed names a field the engineer types into.
    for (const Reader& r : kReaders) EXPECT_TRUE(met.count({r.dialog, r.field})) << r.dialog << " " << r.field;
}

}  // namespace
