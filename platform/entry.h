/* The entry point every program on the layer provides. The layer's own main
 * calls it with the four values a graphical program of the platform
 * receives, and exits with its result. */
#ifndef WINDOW_LAYER_ENTRY_H
#define WINDOW_LAYER_ENTRY_H

#ifdef __cplusplus
extern "C" {
#endif

typedef void *InstanceHandle;

/* The show command a program gets when it is started in the ordinary way. */
#define SHOW_DEFAULT 10

int WinMain(InstanceHandle instance, InstanceHandle previous_instance,
            char *command_line, int show_command);

#ifdef __cplusplus
}
#endif

#endif /* WINDOW_LAYER_ENTRY_H */
