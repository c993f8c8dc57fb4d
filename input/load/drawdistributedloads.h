#pragma once
// The picture of dialog 131: the soil layers as bands behind the pile, its nodes numbered from
// the head, an arrow and a label at every row that carries a load, and a dashed line through the
// rows' displacements. Drawn straight into field 1163 from the model on every call. Layers of the
// null class are drawn white.
void DRAWDISTRIBUTEDLOADS();
