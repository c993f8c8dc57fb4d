#pragma once
// One point of a published t-z or q-z curve for the curve tests.

struct CurveCase {
    const char* what;
    int soilClass;
    int installation;  // 1 driven, 2 bored
    double D;          // m
    double Y;          // m
    double ratio;      // expected t/tmax or Q/Qmax
    double tol;
};
