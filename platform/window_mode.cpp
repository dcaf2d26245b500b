/*
 * Stores the window-mode choice in the layer state; nonzero means windowed.
 */
#include "layer_state.h"
#include "window_layer.h"

int ChangeWindowMode(int windowed) {
    window_layer::State().windowed = windowed != 0;
    return 0;
}
