/*
 * Compacts the output node list in place: the write index never passes the read index, so no
 * unread entry is lost.
 */
#include "model/keeppyoutputnodesonthepile.h"

#include <algorithm>

#include "model/inputpara.h"

void keepPyOutputNodesOnThePile() {
    int kept = 0;
    for (int k = 1; k <= std::clamp(PYPLOTNODENUM, 0, MAXPYPLOTNODES); ++k)
        if (PYPLOTNODE(k) >= 1 && PYPLOTNODE(k) <= NE + 1) PYPLOTNODE(++kept) = PYPLOTNODE(k);
    PYPLOTNODENUM = kept;
    for (int k = kept + 1; k <= MAXPYPLOTNODES; ++k) PYPLOTNODE(k) = 0;
}
