// One window of the layer's class per display. The running program owns an
// X11 selection named after the window class; a second one finds it owned
// and is refused. The X server drops the ownership when the owner's
// connection goes, so a crashed program leaves nothing behind.
#ifndef WINDOW_LAYER_SINGLE_INSTANCE_H
#define WINDOW_LAYER_SINGLE_INSTANCE_H

struct _XDisplay;

namespace window_layer {

class SingleInstanceClaim {
public:
    enum Result { kClaimed, kTaken, kNoDisplay };

    SingleInstanceClaim() = default;
    SingleInstanceClaim(const SingleInstanceClaim&) = delete;
    SingleInstanceClaim& operator=(const SingleInstanceClaim&) = delete;
    ~SingleInstanceClaim() { Release(); }

    // Claims `class_name` on the display SDL uses ($DISPLAY).
    Result Claim(const char* class_name);
    void Release();

private:
    _XDisplay* display_ = nullptr;
};

}  // namespace window_layer

#endif
