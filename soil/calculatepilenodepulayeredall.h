#pragma once
// Lateral soil properties of every pile of the group for one loading direction: for pile I the
// width of its section in that direction, its length and its p-multiplier (acting in every
// layer) go to CALCULATEPILENODEPULAYERED, and its node values fill row I of the group arrays.
// Progress goes out pile by pile through DISPLAYSTEPINFOGRP(I, -1, -1, 0.1, 0.1), from the
// calling thread in pile order, while the piles are computed on the thread pool.
//
// Arguments, in order:
//   NE          elements per pile (1 .. MAXNODES - 1)
//   NP          number of piles (0 .. MAXPILES)
//   PILETYPEG   NP section numbers, each 1 .. NSEC
//   PILELG      NP pile lengths (m)
//   NSEC        number of sections (0 .. MAXSECTIONS)
//   PILEDSECTION NSEC section widths in the loading direction (m)
//   NL, LAYERTYPE, WATERTABLE, LAYERTHK, PYPARA   the soil layers, as CALCULATEPILENODEPULAYERED takes them
//   LOADTYPEOPTION  1 static, any other value cyclic
//   cycles      number of load cycles; not read
//   PMG         NP p-multipliers
// Outputs, pile index fastest (exactly NP rows, not the model's capacity):
//   PUPG, PURG, YREFG, EDEPTHG, SIGMAVG   NP x (NE + 1): entry [(I-1) + (J-1)*NP] is node J of pile I
//   NDPYPROPG   NP x 8 (NE + 1): entry [(I-1) + (8*(J-1) + K - 1)*NP] is column K of node J of pile I
//
// Every output entry is written. Refuses (returns false) when NE or NP lies outside its range
// (writing nothing), or when NL, NSEC or a pile's section number does (outputs cleared, no
// progress shown).
bool CALCULATEPILENODEPULAYEREDALL(const int& NE, const int& NP, const int* PILETYPEG, const double* PILELG,
                                   const int& NSEC, const double* PILEDSECTION, const int& NL, const int* LAYERTYPE,
                                   const int* WATERTABLE, const double* LAYERTHK, const double* PYPARA,
                                   const int& LOADTYPEOPTION, const int& cycles, const double* PMG, double* PUPG,
                                   double* PURG, double* YREFG, double* EDEPTHG, double* SIGMAVG,
                                   double* NDPYPROPG);
