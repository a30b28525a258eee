#include "app/game.hpp"

#include <iostream>

int main(int argc, char** argv) {
    const Roviraz::Options options = Roviraz::ParseOptions(argc, argv, std::cout, std::cerr);
    if (options.exitCode) return *options.exitCode;
    try {
        Roviraz::RunGame(options);
    } catch (const std::exception& error) {
        std::cerr << "roviraz: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
