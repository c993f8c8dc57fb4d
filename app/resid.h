#pragma once
// The program's window, dialog, control and command identifiers, as its resources number them.

// Windows of the main window: the root window and the panes of its first split.
constexpr int ROOTWINDOW = 0;
constexpr int INPUTPANE = 1;
constexpr int VIEW3DPANE = 2;

// Menus and toolbars.
constexpr int IDR_MAINMENU = 30001;
constexpr int IDR_MAINTOOLBAR = 30101;
constexpr int IDR_INPUTPANETOOLBAR = 30102;
constexpr int IDR_VIEW3DTOOLBAR = 30104;

// Dialogs.
constexpr int IDD_START = 139;
constexpr int IDD_INPUTTABS = 224;
constexpr int IDD_INPUTTREE = 225;

// Controls.
constexpr int IDC_CLOSE = 2;              // a dialog's close box and Escape
constexpr int IDC_STARTNEW = 1148;
constexpr int IDC_STARTOPEN = 1149;
constexpr int IDC_INPUTTAB = 1555;
constexpr int IDC_INPUTTREE = 1556;

// Commands.
constexpr int IDM_EXIT = 40001;
constexpr int IDM_SAVE = 40040;
constexpr int IDM_SAVEAS = 40045;
constexpr int IDM_RECENTFILES = 40020;    // the "Recent Files" popup
constexpr int IDM_RECENTFILE1 = 40010;    // its entries 40010 to 40013
constexpr int IDM_UNLOCK = 40146;
constexpr int IDM_REPORTGENERATOR = 40148;  // toolbar only

// The "Analyze" dialog of an analysis run.
constexpr int IDD_ANALYZE = 105;
// "Section Input": loaded with the program's dialogs, shown by no routine.
constexpr int IDD_SECTIONINPUT = 136;
constexpr int IDI_ANALYZE = 2034;
constexpr int IDC_ANALYZESTEP = 1225;     // step text, then the outcome lines
constexpr int IDC_ANALYZEBAR = 1223;
constexpr int IDC_ANALYZESUMMARY = 1316;  // running summary of the latest iteration
constexpr int IDC_ANALYZEOK = 1032;

// The input navigation tree: its dialog and the tree.
constexpr int IDD_NAVIGATIONTREE = 109;
constexpr int IDC_NAVIGATIONTREE = 1033;

// "About Vellisont" (146) and the "Copying" notice (162).
constexpr int IDD_ABOUT = 146;
constexpr int IDC_ABOUTICON = 1243;
constexpr int IDC_ABOUTOK = 1242;
constexpr int IDD_COPYING = 162;
constexpr int IDI_COPYING = 2011;

// File, analysis and help commands.
constexpr int IDM_NEW = 40041;
constexpr int IDM_OPEN = 40039;
constexpr int IDM_RUNANALYSIS = 40026;
constexpr int IDM_PROGRAMHELP = 40018;
constexpr int IDM_ONLINERESOURCES = 40046;
constexpr int IDM_CHECKUPDATES = 40037;
constexpr int IDM_SOILLAYERS = 40007;
constexpr int IDM_DEFORMEDSHAPE = 40016;
