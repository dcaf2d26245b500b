// The process entry: hands WinMain the program's instance, no previous
// instance, the command line after the program name, and the default show
// command.
#include "entry.h"

#include <string>

int main(int argc, char** argv) {
    std::string command_line;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) command_line += ' ';
        command_line += argv[i];
    }
    static char instance_tag;
    return WinMain(&instance_tag, nullptr, &command_line[0], SHOW_DEFAULT);
}
