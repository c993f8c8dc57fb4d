#pragma once
// The section list of panel 223 (and of panel 124): one entry per section, with Add and Delete.
// The lists grow to SECTIONLISTROOM sections through Add, which is greyed from there on; a
// project file may hold up to MAXSECTIONS, which the lists show. Delete refuses the last
// section, and a section still used by a pile.
#include <string>

// The sections Add makes room for.
inline constexpr int SECTIONLISTROOM = 10;

// "Section    " and the number, no leading blank, in as many digits as it has up to `digits`
// (2 or 3), so that with two a hundredth section shows the conversion's overflow mark "**".
std::string sectionListEntry(int section, int digits);
// On the current dialog: list 1260 with an entry per section and `selected` chosen, and its
// Add and Delete as setSectionListButtons sets them. The list filled when a project opens, and
// the property panel's when it shows a section, write the numbers with up to three digits; Add,
// Delete and the panel's Apply with two.
void rebuildSectionList(int selected, int digits = 2);
// On the current dialog: Delete enabled from two sections, else greyed; Add enabled below
// SECTIONLISTROOM sections, else greyed.
void setSectionListButtons();

// Fills the list of panel 223 with the last section chosen. A panel not loaded is left alone.
void LOADPILESECTIONLIST();
// Appends a copy of the last section and chooses it, up to the table's MAXSECTIONS (its button
// stops at SECTIONLISTROOM). The shell rebuilds the input tree after.
void ADDPILESECTION();
// Deletes section `section`: the later sections move down one, and so do the section numbers
// of their piles. A section a pile still uses is refused with a message naming the pile.
void DELETEPILESECTION(int section);
