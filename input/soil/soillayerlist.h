#pragma once
// The layer list of the soil layer dialog (list 1005 of dialog 120): a new, inserted or deleted
// layer, the list entries rebuilt after each, and the Add, Insert and Delete buttons. A layer is
// every per-layer member of the soil profile at one index together with its p-multiplier, and
// every move takes all of them along.
#include <string>
#include <vector>

// The ten colours an added layer takes by its number, repeating every ten layers.
int ICOLOUR(int entry);

// Gives layer LAYERNO the defaults of an added layer; the caller has raised LAYERNO. Lays page
// 122 out for model 21 with its defaults. Does nothing when LAYERNO is no layer number.
void NEWSOILLAYER();
// Raises LAYERNO, moves the layers from `position` on down by one and gives layer `position`
// the defaults of an inserted layer. Refused (nothing changes) with 50 layers already or a
// position that is no layer.
void INSERTLAYERLIST(const int& position);
// Removes layer `position` and moves the layers below it up. Refused (nothing changes) for the
// last remaining layer or a position that is no layer.
void DELETELAYERLIST(const int& position);

// Rebuild the list with entry `selected` chosen (cut to the layers there are) and SELECTEDLAYER
// set to it; the Delete variant chooses the new bottom layer when `selected` is past it.
void UPDATELAYERLISTADD(const int& selected);
void UPDATELAYERLISTINSERT(const int& selected);
void UPDATELAYERLISTCLICKMENU(const int& selected);
void UPDATELAYERLISTDELETE(const int& selected);

// Delete enabled from two layers, Add and Insert below the capacity; dialog 120 is selected.
void setLayerListButtons();

// The entries of the layer list, each `length` characters: the number with five blanks (1 to 9)
// or three (10 on), so that the names line up, then the name.
std::vector<std::string> layerListEntries(int length);
