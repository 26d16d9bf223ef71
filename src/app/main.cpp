#include <QCoreApplication>
#include <cstdlib>
#include <iostream>

#include "app/app_info.hpp"
#include "app/headless.hpp"
#include "app/options.hpp"
#include "app/signal_watcher.hpp"

namespace skerrow {

struct SkerrowMain {
    static int main(int argc, char** argv) {
        SignalWatcher::blockSignals();
        const std::vector<std::string> arguments(argv, argv + argc);
        std::string error;
        const auto options = Options::parse(arguments, error);
        if (!options) {
            std::cerr << "skerrow: " << error << "\n\n" << Options::usage();
            return 2;
        }
        if (options->help) {
            std::cout << Options::usage();
            return 0;
        }
        if (options->version) {
            std::cout << app::kName << " " << app::kVersion << "\n";
            return 0;
        }
        QCoreApplication application(argc, argv);
        QCoreApplication::setApplicationName("skerrow");
        QCoreApplication::setApplicationVersion(app::kVersion);
        return runHeadless(*options, arguments);
    }
};

}  // namespace skerrow

int main(int argc, char** argv) {
    return skerrow::SkerrowMain::main(argc, argv);
}
