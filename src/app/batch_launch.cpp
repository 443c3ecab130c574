// curvex-batch: starts the program that runs the command. The commands that
// open or draw graphs need the GUI libraries; loading them takes longer than
// the commands that only print take to run, so those have a program of their
// own. Both lie at a fixed place beside this one; the arguments pass as they
// are.

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

// Only the C library, which loads at once.
int main(int argc, char* argv[])
{
    static const char* const graphCommands[] = {"info", "render", "plot"};
    bool graphs = false;
    for (const char* command : graphCommands)
        graphs = graphs || (argc >= 2 && std::strcmp(argv[1], command) == 0);
    char program[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", program, sizeof program);
    char* slash = nullptr;
    if (length > 0 && length < static_cast<ssize_t>(sizeof program)) {
        program[length] = '\0';
        slash = std::strrchr(program, '/');
    }
    const std::size_t folder = slash ? static_cast<std::size_t>(slash - program + 1) : 0;
    const int written = std::snprintf(program + folder, sizeof program - folder, "%s/%s", CURVEX_BATCH_PROGRAMS,
                                      graphs ? "curvex-batch-graphs" : "curvex-batch-core");
    if (!slash || written < 0 || static_cast<std::size_t>(written) >= sizeof program - folder) {
        std::fprintf(stderr, "curvex-batch: cannot find where it is installed\n");
        return 1;
    }
    execv(program, argv);
    std::fprintf(stderr, "curvex-batch: cannot run %s: %s\n", program, std::strerror(errno));
    return 1;
}
