#pragma once
// The tab pages kept in step when the engineer turns to them: the soil layer dialog's pages store
// the layer shown, the load pages show their options and the sign convention.
struct MessageRecordType;

// Tab changed (type 11); value 2 is the page now shown. Other pages do nothing.
void tabChanged(MessageRecordType& record);
