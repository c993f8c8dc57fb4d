#pragma once
// A canvas that records what is drawn on it as a Windows metafile: the enhanced form (EMF), in
// reference-device pixels, or the 16-bit form (WMF), in the units of its window extent. The
// records are those of the published formats; the bytes come out whole at the end.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/canvas.h"

namespace plat {
class Surface;
}

enum class MetafileForm { Enhanced, Windows };

struct MetafileSetup {
    MetafileForm form = MetafileForm::Enhanced;
    int width = 0, height = 0;            // the picture in the metafile's units
    int frameWidth = 0, frameHeight = 0;  // EMF: the picture in 0.01 mm
    int deviceWidth = 0, deviceHeight = 0;  // EMF: the reference device in pixels
    int deviceDpi = 96;                   // EMF: its resolution
    std::u16string description;           // EMF: with its NULs
};

class MetafileWriter : public plat::Canvas {
public:
    explicit MetafileWriter(const MetafileSetup& setup);
    ~MetafileWriter() override;

    // The whole metafile, closed by its end record; the writer takes nothing more after it.
    std::vector<std::uint8_t> finish();

    void setPen(const plat::Pen& pen) override;
    void setBrush(const plat::Brush& brush) override;
    void setClip(const plat::Rect& r) override;
    void clearClip() override;
    void setYScale(double scale, double cy) override;
    void moveTo(plat::Point p) override;
    void lineTo(plat::Point p) override;
    void polyline(const std::vector<plat::Point>& points) override;
    void angleArc(plat::Point centre, int radius, double start, double sweep) override;
    void polygon(const std::vector<plat::Point>& points) override;
    void rectangle(const plat::Rect& box) override;
    void ellipse(const plat::Rect& box) override;
    void chord(const plat::Rect& box, plat::Point from, plat::Point to) override;
    void sector(plat::Point centre, int radius, double start, double sweep) override;
    void setPixel(plat::Point p, int colour) override;
    int pixel(plat::Point p) const override;
    void fill(const plat::Rect& r, int colour) override;
    void blit(const plat::Surface& source, const plat::Rect& from, plat::Point to, plat::RasterOp op) override;
    void stretchBlit(const plat::Surface& source, const plat::Rect& from, const plat::Rect& to,
                     plat::StretchMode mode, plat::RasterOp op) override;
    void scroll(int dx, int dy, int colour) override;
    void setFont(const plat::CanvasFont& font) override;
    void setTextColour(int colour) override;
    void setBackColour(int colour) override;
    void setOpaqueText(bool opaque) override;
    void text(plat::Point at, std::string_view text, plat::TextAlign align) override;
    plat::TextMetrics textMetrics() const override;
    int textWidth(std::string_view text) const override;
    void controlFace(const plat::Rect& r, plat::ControlFace face, std::string_view text, int state) override;

private:
    struct Record;
    Record begin(std::uint32_t type);
    void end(Record& r);
    int createObject(Record& r);
    void selectObject(std::uint32_t index);
    void deleteObject(int index);
    void replaceSelected(int& selected, int created);
    void penObject(const plat::Pen& pen);
    void brushObject(const plat::Brush& brush);
    void fontObject();
    void boxRecord(std::uint32_t emf, std::uint32_t wmf, const plat::Rect& box);
    void arcRecord(std::uint32_t emf, std::uint32_t wmf, const plat::Rect& box, plat::Point from, plat::Point to);
    void pointsRecord(std::uint32_t emf16, std::uint32_t emf32, std::uint32_t wmf, const std::vector<plat::Point>& p);
    void textState(plat::TextAlign align);
    plat::Point mapped(plat::Point p) const;
    int mappedY(double y) const;

    MetafileSetup setup_;
    bool enhanced_;
    std::vector<std::uint8_t> out_;
    std::uint32_t records_ = 0, maxRecordWords_ = 0;
    std::vector<bool> objects_;  // the object table: which handles are in use
    // The selected objects' handles: -1 a stock object, -2 none selected yet.
    int selectedPen_ = -2, selectedBrush_ = -2, selectedFont_ = -2;
    // The text attributes as last written.
    int textAlign_ = -1, writtenTextColour_ = -1, writtenBackColour_ = -1, backMode_ = -1;
    bool finished_ = false;
    // Text is measured on a scratch canvas in the recorded font.
    plat::Canvas& measurer() const;
    mutable std::unique_ptr<plat::Surface> measureSurface_;
    mutable std::unique_ptr<plat::Canvas> measure_;
};

// The 22-byte header of a placeable Windows metafile: the picture from 0, 0 to right, bottom
// in units of 1/unitsPerInch inch; the checksum is the xor of the ten words before it.
std::vector<std::uint8_t> placeableHeader(int right, int bottom, int unitsPerInch);
