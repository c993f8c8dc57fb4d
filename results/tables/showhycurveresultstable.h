#pragma once
// The pile-head curves of the pile chosen in dialog 143 as numbers: grid 1517 of dialog 180,
// 50 rows of settlement and load in compression, uplift and load in tension, twist and torque.
// Without a chosen pile the table stays as it is and the answer is false (nothing to show).
bool SHOWHYCURVERESULTSTABLE();
