/*
 * Lets a table reset go ahead at once when the rows show no loads, and otherwise only on the
 * engineer's Yes.
 */
#include "input/load/distributedloadsmaygo.h"

#include "input/load/distributedloads.h"
#include "toolkit/base/messagebox.h"

bool distributedLoadsMayGo(const std::string& change, const std::string& question, const std::string& keeps,
                           const std::string& caption) {
    if (!distributed::rowsHoldLoads()) return true;
    WMessageBox(3, 2, 2,
                change +
                    " resets the distributed load table to one row at node 1 without loads: the loads typed into its "
                    "rows are lost.\n\n" + question + " No keeps " + keeps + ".",
                caption);
    // The box's answer is read back through WInfoDialog, so this must follow WMessageBox directly.
    return WInfoDialog(InfoDialog::RawAnswer) == AnswerYes;
}
