#include "single_instance.h"

#include <X11/Xlib.h>

namespace window_layer {

SingleInstanceClaim::Result SingleInstanceClaim::Claim(const char* class_name) {
    Release();
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return kNoDisplay;
    const Atom selection = XInternAtom(display, class_name, False);
    // The selection needs a window of ours to own it; it is never shown.
    const Window owner = XCreateWindow(display, DefaultRootWindow(display), 0, 0,
                                       1, 1, 0, CopyFromParent, InputOnly,
                                       CopyFromParent, 0, nullptr);
    // Two programs starting together must not both find it free.
    XGrabServer(display);
    bool claimed = false;
    if (XGetSelectionOwner(display, selection) == None) {
        XSetSelectionOwner(display, selection, owner, CurrentTime);
        claimed = XGetSelectionOwner(display, selection) == owner;
    }
    XUngrabServer(display);
    XSync(display, False);
    if (!claimed) {
        XCloseDisplay(display);
        return kTaken;
    }
    display_ = display;
    return kClaimed;
}

void SingleInstanceClaim::Release() {
    if (display_ != nullptr) XCloseDisplay(display_);
    display_ = nullptr;
}

}  // namespace window_layer
