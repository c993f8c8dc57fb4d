#pragma once
// Base of the platform's window-system objects (frames, clients, splitters, ...). The toolkit
// owns them through these classes; only the platform sees the window system behind them.
#include <memory>

namespace plat {

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
    int right() const { return x + width; }    // one past the last column
    int bottom() const { return y + height; }  // one past the last row
    bool operator==(const Rect&) const = default;
};

class Widget {
public:
    struct Private;
    virtual ~Widget();
    Widget(const Widget&) = delete;
    Widget& operator=(const Widget&) = delete;

    Private& priv() const { return *d_; }

protected:
    explicit Widget(std::unique_ptr<Private> d);

private:
    std::unique_ptr<Private> d_;
};

}  // namespace plat
