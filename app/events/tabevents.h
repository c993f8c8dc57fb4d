#pragma once
// The tab pages kept in step when the engineer turns to them: the soil layer dialog's pages store
// the layer shown; the load case page shows the cases with the sign convention, the option pages
// their options, and the Loads dialog takes the input step of the page shown.
struct MessageRecordType;

// Tab changed (type 11); value 2 is the page now shown. Other pages do nothing.
void tabChanged(MessageRecordType& record);
