#include <csignal>
#include <cstdlib>

#include "app/launch.h"
#include "engine/base/fatal_error.h"
#include "host/desktop/desktop_host.h"
#include "host/heap.h"
#include "host/storage/data_folder.h"
#include "host/system.h"

int main() {
    host::PrepareHeap();
    // A script's background job starts with SIGINT ignored, and SDL would leave it so.
    std::signal(SIGINT, SIG_DFL);
    // A closed connection or a file that may not grow is a failed write, not the end of the game.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);

    try {
        const std::filesystem::path dataFolder = host::UserDataFolder();
        const host::DataFolderLock lock(dataFolder);
        host::DesktopHost(host::ProgramFolder() / "assets", dataFolder).Run(QX_Application::Launch);
        return EXIT_SUCCESS;
    } catch (const engine::FatalError& error) {
        host::Tell(error.what());
        return EXIT_FAILURE;
    }
}
