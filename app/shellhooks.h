#pragma once
// The seams of the shell that its tests replace with recorders: the 3D views, the result dialogs,
// plots, tables and report, the handlers of the message kinds, and the dialog layer's tab state.
// Every entry starts as the real routine (the 3D views of view3d/, the dialogs, plots, tables and
// report of results/, and the shell's own handlers: the command dispatch, the push buttons and
// closes of app/commands, the keys, mouse, redraws and tab changes of app/events), so the program
// binds nothing; a test replaces an entry and resetShellHooks() puts the real ones back. What no
// test replaces (the panes' lists, the input tree) the shell calls directly.
#include <functional>

struct MessageRecordType;

struct ShellHooks {
    // The 3D scenes of the model and of the deformed group, and their rendering into dialog 181.
    std::function<void()> BUILDVELLISONT3DVIEW, BUILDDEFORMEDVELLISONT3DVIEW, VELLISONT3DVIEW;
    // The 3D view's presets and its display options dialog 161.
    std::function<void()> RESETVELLISONT3DVIEW, TOPVELLISONT3DVIEW, LEFTVELLISONT3DVIEW, FRONTVELLISONT3DVIEW,
        LOADDISPLAYSETTINGDIALOG, SAVEDISPLAYSETTINGDIALOG;
    // The results report in its editor window (the Report Generator button).
    std::function<void()> SAVEVELLISONTRESULTSINTORTF;

    // The analysis results dialog 140: its two set-ups, the plot of a RESULTQUANTITY into the
    // current drawable, and the value grid for the first ticked pile or for a pile of the menu.
    std::function<void()> OPENRESULTSPLOTDIALOG, OPENRESULTSPLOTDIALOGSINGLEPILE;
    std::function<void(int quantity)> RESULTSPLOT;
    std::function<void(int quantity, int unitType)> LOADRESULTSDIALOG;
    std::function<void(int quantity, int pile, int unitType)> LOADRESULTSDIALOGCLICKPILENOMENU;

    // The input summaries (dialogs 160, 108, 176, loaded and filled, not shown) and the result
    // tables along the piles and at the pile heads (dialogs 174 and 178, shown).
    std::function<void()> SHOWPILEINPUTSUMMARY, SHOWSOILLAYERINPUTSUMMARY, SHOWLOADINPUTSUMMARY,
        LOADRESULTSTABLE, LOADPILEHEADRESULTSTABLE;
    // The pile cap results: dialog 156 for a pile, the group summary 147, the results plan in 156
    // with a pile marked (0: none) and the cap displacement contour of a kind in 158.
    std::function<void(int pile)> DISPLAYPILECAPRESULTS, UPDATEPILECAPRESULTS, DRAWPILELAYOUTRESULTSDISPLAY;
    std::function<void()> SHOWPILECAPRESULTS;
    std::function<void(int kind)> DRAWPILECAPDISPCONTOURPLOT;
    // The pile-head curves of dialog 143 and their kind's plot, and the tables of the p-y
    // curves (142) and of the pile-head curves (180), which say whether they filled the table.
    std::function<void()> LOADHYCURVEDIALOG;
    std::function<bool()> SHOWPYCURVERESULTSTABLE, SHOWHYCURVERESULTSTABLE;
    std::function<void(int kind)> HYCURVESPLOT;

    // The dialog layer's tab state (the lock's tests record it).
    std::function<void(int tabField, int page, int state)> WDialogTabState;

    // The loop's handlers, by message kind; each gets the record of the message.
    using Handler = std::function<void(MessageRecordType& record)>;
    Handler key, command, pushButton, dialogClose, mouseDown, mouseUp, mouseMove, expose, resize,
        UPDATEINPUTINFO, tabChanged, doubleClick;
};

ShellHooks& shellHooks();
// Every entry back to the real routine.
void resetShellHooks();
