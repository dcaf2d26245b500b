/* The window-and-drawing layer the viewers are written against: one window
 * with a 640 by 480 back screen, white-on-black line drawing, paced screen
 * presentation and window-message processing, over SDL2 on X11.
 *
 * Calls return 0 on success and -1 on failure unless they say otherwise.
 * Everything runs on the calling thread; the layer is not reentrant.
 */
#ifndef WINDOW_LAYER_H
#define WINDOW_LAYER_H

#ifdef __cplusplus
extern "C" {
#endif

/* The client area and the back screen. */
#define SCREEN_WIDTH 640
#define SCREEN_HEIGHT 480

/* The only drawing target there is: the back screen, which presentation
 * puts on show. */
#define SCREEN_BACK 1

/* The window class; a second window of this class on the same display is
 * refused. */
#define WINDOW_CLASS_NAME "D123987X"

/* 1 asks for a window on the desktop, 0 for the full screen. Takes effect
 * at initialisation. */
int ChangeWindowMode(int windowed);

/* 1 (the default) writes "Log.txt" in the working directory while the layer
 * runs; 0 writes no log file at all. Set it before initialisation. */
int SetLogOutput(int enabled);

/* Opens the window and the back screen. Returns -1 when a window of the
 * layer's class already exists on the display: the layer then sets itself to
 * quit, and ProcessWindowMessages answers -1. Any other failure (no display,
 * no usable video driver) writes one line naming the cause to standard error
 * and ends the process with exit code 255. */
int InitializeWindowLayer(void);

/* Chooses where clearing and drawing go; SCREEN_BACK is the only target. */
int SelectDrawTarget(int screen);

/* Handles the waiting window messages. Answers -1 once the window has been
 * closed (close box, the window manager's close, Alt+F4) or the layer has
 * quit, 0 otherwise. While the window is not the active one (focus elsewhere
 * or minimised) it waits until the window is active again or closed. */
int ProcessWindowMessages(void);

/* Fills the whole back screen with black. */
int ClearScreen(void);

/* Shows the back screen in the client area, pixel for pixel, no sooner than
 * one display refresh after the previous presentation. */
int PresentScreen(void);

/* Closes the window and releases everything the layer holds. */
int EndWindowLayer(void);

/* The colour value of red, green and blue (each 0-255) in the back screen's
 * pixel format, opaque. */
unsigned int ColorValue(int red, int green, int blue);

/* A line one pixel wide from (x1, y1) to (x2, y2), both ends included, in
 * `color`; a segment whose ends are the same position draws nothing. Pixels
 * outside the back screen are left out. Lines are one pixel wide whatever
 * `thickness` asks for. */
int DrawLineSegment(int x1, int y1, int x2, int y2, unsigned int color,
                    int thickness);

#ifdef __cplusplus
}
#endif

#endif /* WINDOW_LAYER_H */
