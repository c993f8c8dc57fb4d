#pragma once
// Dialog 101 "Title": the project's title record in and out. The dialog is loaded once by the
// main window and kept; these fill it from the model and store it back.

// Fills dialog 101 (icon 2022): title, job number, engineer, client and description; the stored
// date and time as one read-only text; the project's file name and the current directory.
void LOADTITLEINFO();
// Stores the five editable texts, each cut to its member's width. The date and time are the
// project writer's and stay as they are.
void SAVETITLEINFO();
