#pragma once
// The picture of the Analysis Results dialog 140: its plot is drawn into the memory bitmap
// RESULTSPLOTBITMAP, made anew at the picture field's size for every plot (the one before
// released first, so that repeated plots never use up the bitmap table), then copied into field
// 1169. The plot commands, the dialog's buttons and the quantity radio buttons all draw it here.

// 0 while dialog 140 shows only its plot part, 1 while it also shows the value grid.
extern int ISIZE;

// Replots a RESULTQUANTITY (1 to 13) for the ticked piles and refills the value grid and the
// minimum and maximum fields for it. Dialog 140 is current afterwards.
void replotResults(int quantity);

// A Result Graph command of a quantity along the pile (40030 and its toolbar button 40103,
// 40047, ...): dialog 140 opened on that quantity for the whole group. False for any other id.
bool resultsPlotCommand(int command);

// The graph button 1443 of the pile cap results dialog 156: dialog 140 opened on quantity 1 for the
// pile chosen there.
void openSinglePileResultsPlot();

// "Update Plot" (1321): the quantity whose radio button is on, drawn again for the ticked piles.
void updateResultsPlot();

// The plot of the quantity whose radio button is on drawn again into its bitmap as it is (not
// made anew), and into the picture; nothing without the bitmap.
void redrawResultsPlot();

// "Display Results >>" (1189): the value grid shown beside the plot, or hidden again.
void toggleResultsValues();
