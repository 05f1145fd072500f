// The test backend as a program of its own, for scripted runs of the game: it prints the
// addresses to put in the settings (the backend, then the mail fetch's and the mail removal's)
// and serves the folder of canned replies until its standard input ends.
#include <iostream>
#include <string>

#include "tests/support/TestBackend.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: zuv_test_backend REPLIES_DIR\n";
        return 2;
    }
    ZuvTest::TestBackend backend(argv[1]);
    std::cout << backend.BaseUrl() << '\n' << backend.MailGetUrl() << '\n' << backend.MailRemoveUrl() << std::endl;
    for (std::string line; std::getline(std::cin, line);) {
    }
    return 0;
}
