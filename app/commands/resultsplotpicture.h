#pragma once
// The picture of the Analysis Results dialog 140: its plot is drawn into the memory bitmap
// RESULTSPLOTBITMAP, made anew at the picture field's size for every plot (the one before
// released first, so that repeated plots never use up the bitmap table), then copied into field
// 1169.

// Replots a RESULTQUANTITY (1 to 13) for the ticked piles and refills the value grid and the
// minimum and maximum fields for it. Dialog 140 is current afterwards.
void replotResults(int quantity);
