#pragma once
// The record types of the enhanced (EMF) and Windows (WMF) metafile formats that the writer
// and the player share, and the flags their pen records carry.
#include <cstdint>

// Enhanced-metafile record types.
constexpr std::uint32_t
    EmrHeader = 1, EmrPolygon = 3, EmrPolyline = 4, EmrEof = 14, EmrSetPixelV = 15, EmrSetBkMode = 18,
    EmrSetTextAlign = 22, EmrSetTextColor = 24, EmrSetBkColor = 25, EmrMoveToEx = 27, EmrIntersectClipRect = 30,
    EmrSetWorldTransform = 35, EmrSelectObject = 37, EmrCreatePen = 38, EmrCreateBrushIndirect = 39,
    EmrDeleteObject = 40, EmrAngleArc = 41, EmrEllipse = 42, EmrRectangle = 43, EmrChord = 46, EmrLineTo = 54,
    EmrBeginPath = 59, EmrEndPath = 60, EmrStrokeAndFillPath = 63, EmrExtSelectClipRgn = 75, EmrStretchDiBits = 81,
    EmrExtCreateFontIndirectW = 82, EmrExtTextOutW = 84, EmrPolygon16 = 86, EmrPolyline16 = 87, EmrExtCreatePen = 95;

// Windows-metafile record functions.
constexpr std::uint32_t
    MetaEof = 0x0000, MetaSetMapMode = 0x0103, MetaSetWindowOrg = 0x020B, MetaSetWindowExt = 0x020C, MetaSetBkMode = 0x0102, MetaSetBkColor = 0x0201, MetaSetTextColor = 0x0209,
    MetaSetTextAlign = 0x012E, MetaSelectObject = 0x012D, MetaDeleteObject = 0x01F0, MetaLineTo = 0x0213,
    MetaMoveTo = 0x0214, MetaCreatePenIndirect = 0x02FA, MetaCreateFontIndirect = 0x02FB,
    MetaCreateBrushIndirect = 0x02FC, MetaPolygon = 0x0324, MetaPolyline = 0x0325, MetaIntersectClipRect = 0x0416,
    MetaEllipse = 0x0418, MetaRectangle = 0x041B, MetaSetPixel = 0x041F, MetaTextOut = 0x0521, MetaArc = 0x0817,
    MetaPie = 0x081A, MetaChord = 0x0830, MetaStretchDib = 0x0F43;

constexpr std::uint32_t kStockObject = 0x80000000u, kNullBrush = 5, kNullPen = 8;
constexpr std::uint32_t kGeometric = 0x10000, kUserStyle = 7, kTextBaseline = 24;
