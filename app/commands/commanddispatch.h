#pragma once
// The command dispatch: every menu entry and toolbar button (COMMANDID 40001 to 40148) reaches
// exactly one action. A toolbar button that stands for a menu entry runs that entry's action;
// identifiers without action or outside the range do nothing.
struct MessageRecordType;

// The menu identifier whose action a command runs: the menu entry a toolbar button stands for,
// else the identifier itself.
int menuCommandOf(int commandId);

// Runs the action of the command in value 1 of the record.
void COMMANDDISPATCH(MessageRecordType& record);
