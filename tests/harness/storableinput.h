#pragma once
// What the engineer can store through the input dialogs, for the items only the companion keeps
// (the title and the description, the load case names, the distributed-load table, the soil
// layers' p-multipliers) and the counts they follow (load cases, soil layers, pile elements, the
// p-y output nodes): each store changes the model as the dialog's own routine does, with a value
// the dialog lets through, an emptied cell's 0 among them. A state reached this way must save
// and open again as it stands. The numbers come from the caller: a seeded generator in the tests,
// the fuzzer's mutator.
#include <functional>
#include <string>

class StorableInput {
public:
    // below(n) gives a number from 0 to n - 1.
    explicit StorableInput(std::function<int(int)> below) : below_(std::move(below)) {}

    // One to `most` stores, each drawn from all of them.
    void storeSome(int most);

    // "Title": the title (up to 256 characters) or the description (up to 1280, over lines).
    void typeTitle();
    void typeDescription();
    // The load case table and page: a name typed, a case added ("New Load Case") or deleted.
    void nameLoadCase();
    void addLoadCase();
    void deleteLoadCase();
    // "Distributed Loads": the option stored (none resets the table; the Loads dialog's page
    // switch stores none and keeps it), a row added, deleted or moved to another node, a number
    // typed or emptied. Two rows may name one node while they show it the same loads (Add at the
    // pile's last node, a row moved to a node whose row shows the loads it shows); a row that
    // would give a node other loads than another row shows it is refused, storing nothing.
    void chooseDistributedLoads();
    void addRow();
    void deleteRow();
    void chooseNodeOfRow();
    void typeLoad();
    // "Group Effects": the option (none stores 1.0 for every layer) and a layer's p-multiplier
    // typed or emptied in the table of "Manual settings".
    void chooseGroupEffects();
    void typePMultiplier();
    // A soil layer inserted or deleted: its p-multiplier moves with it, a new layer's is 1.0.
    void insertLayer();
    void deleteLayer();
    // "Analysis Option": another number of pile elements (25 to 100), which resets the table and
    // keeps the p-y output nodes on the pile.
    void changeElements();
    // "P-Y Curves Output": the ticked nodes, in ascending order.
    void tickPyOutputNodes();

private:
    int below(int n) { return n < 1 ? 0 : below_(n); }
    int index(int n) { return n < 1 ? 0 : 1 + below(n); }
    // A number a cell of range low..high takes: typed in any digits, an end, or an emptied cell.
    double cellNumber(double low, double high);
    // Typed text of at most `length` characters; `lines` lets it hold line breaks.
    std::string text(int length, bool lines);

    std::function<int(int)> below_;
};
