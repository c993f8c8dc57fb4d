/*
 * Ties the numeric fields of the pile and section dialogs to the value ranges they accept. One
 * table serves both uses: pileFieldRange looks up the range of a single field, and
 * setPileFieldRanges applies the ranges of the current dialog to its fields. A range changed at
 * its definition therefore reaches both, and a new field needs only a row here.
 */
#include "input/pilefieldranges.h"

#include "input/layout/layoutids.h"
#include "input/section/sectionids.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/dialogs/fields/numericfield.h"
#include "toolkit/dialogs/table/dialogtable.h"

namespace {

// The range is pointed to, not copied, so several rows can share one: PILEXRANGE serves the
// position dialog and the layout dialog.
struct PileField {
    int dialog, field;
    const PileValueRange* range;
};

// The four dimension fields are addressed as DimensionField1 + 0 to + 3, so their ids must stay
// consecutive and in the order of SECTIONDIMENSIONRANGES.
constexpr PileField Fields[] = {
    {pilelayout::PilePositionDialog, pilelayout::XPosition, &PILEXRANGE},
    {pilelayout::PilePositionDialog, pilelayout::ZPosition, &PILEZRANGE},
    {pilelayout::PilePositionDialog, pilelayout::Length, &PILELENGTHRANGE},
    {pilelayout::PilePositionDialog, pilelayout::XBatter, &PILEXBATTERRANGE},
    {pilelayout::PilePositionDialog, pilelayout::ZBatter, &PILEZBATTERRANGE},
    {pilelayout::PilePositionDialog, pilelayout::TopLevel, &PILETOPLEVELRANGE},
    {pilelayout::PileLayoutDialog, pilelayout::XPosition, &PILEXRANGE},
    {pilelayout::PileLayoutDialog, pilelayout::ZPosition, &PILEZRANGE},
    {pilelayout::PileLayoutDialog, pilelayout::Length, &PILELENGTHRANGE},
    {pilelayout::PileLayoutDialog, pilelayout::XBatter, &PILEXBATTERRANGE},
    {pilelayout::PileLayoutDialog, pilelayout::ZBatter, &PILEZBATTERRANGE},
    {pilelayout::PileLayoutDialog, pilelayout::TopLevel, &PILETOPLEVELRANGE},
    {pilelayout::ConnectionDialog, pilelayout::SpringField, &HEADSPRINGRANGE},
    {section::DefineSectionDialog, section::DimensionField1, &SECTIONDIMENSIONRANGES[0]},
    {section::DefineSectionDialog, section::DimensionField1 + 1, &SECTIONDIMENSIONRANGES[1]},
    {section::DefineSectionDialog, section::DimensionField1 + 2, &SECTIONDIMENSIONRANGES[2]},
    {section::DefineSectionDialog, section::DimensionField1 + 3, &SECTIONDIMENSIONRANGES[3]},
    {section::DefineSectionDialog, section::PerimeterField, &PERIMETERRANGE},
    {section::DefineSectionDialog, section::AreaField, &AREARANGE},
    {section::DefineSectionDialog, section::IxxField, &IXXRANGE},
    {section::DefineSectionDialog, section::IzzField, &IZZRANGE},
    {section::DefineSectionDialog, section::ModulusField, &MODULUSRANGE},
    {section::SectionPropertyPanel, section::DimensionField1, &SECTIONDIMENSIONRANGES[0]},
    {section::SectionPropertyPanel, section::DimensionField1 + 1, &SECTIONDIMENSIONRANGES[1]},
    {section::SectionPropertyPanel, section::DimensionField1 + 2, &SECTIONDIMENSIONRANGES[2]},
    {section::SectionPropertyPanel, section::DimensionField1 + 3, &SECTIONDIMENSIONRANGES[3]},
    {section::SectionPropertyPanel, section::PerimeterField, &PERIMETERRANGE},
    {section::SectionPropertyPanel, section::AreaField, &AREARANGE},
    {section::SectionPropertyPanel, section::IxxField, &IXXRANGE},
    {section::SectionPropertyPanel, section::IzzField, &IZZRANGE},
    {section::SectionPropertyPanel, section::ModulusField, &MODULUSRANGE},
};

}  // namespace

// Both ids are compared because the same field id occurs in more than one dialog, as XPosition
// does. A pair that is not in the table gives null, which callers must expect.
const PileValueRange* pileFieldRange(int dialog, int field) {
    for (const PileField& f : Fields)
        if (f.dialog == dialog && f.field == field) return f.range;
    return nullptr;
}

// Works on whichever dialog is current, so the dialog must be loaded or selected first; for a
// dialog without rows in the table it does nothing.
void setPileFieldRanges() {
    const int dialog = DialogTable.currentDialogId;
    for (const PileField& f : Fields)
        if (f.dialog == dialog) WDialogRangeDouble(f.field, f.range->low, f.range->high);
}

