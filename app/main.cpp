/*
 * Passes the arguments after the program name to ZuvApp::Main and returns its result.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/GameRunner.h"

int main(int argc, char** argv) {
    return ZuvApp::Main(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
