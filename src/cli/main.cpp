/*
 * Hands every argument after the program name to the command dispatcher.
 */
#include "befehle.h"

#include <iostream>

int main(int argc, char** argv) {
    remis::cli::Argumente args(argv + 1, argv + argc);
    return remis::cli::ausfuehren(args, std::cout, std::cerr);
}
