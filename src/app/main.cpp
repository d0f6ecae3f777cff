#include "app/App.h"
#include "app/CommandLine.h"

#include <iostream>

int main(int argc, char** argv) {
    app::CommandLine::Result parsed = app::CommandLine::parse(argc, argv);
    if (!parsed.ok()) {
        std::cerr << "lanestrike: " << parsed.error << "\nTry 'lanestrike --help' for the options.\n";
        return app::App::badInput;
    }
    if (parsed.options.help) {
        std::cout << app::CommandLine::usage();
        return app::App::done;
    }
    return app::App(std::move(parsed.options), std::cout, std::cerr).run();
}
