#pragma once
#include <ostream>
#include <string_view>

namespace ZuvTest {

// Prints a table case that has a name by that name, in test names, the test list and failure
// messages, in place of its bytes. A test file takes it in beside its cases with
// `using ZuvTest::PrintTo;`, and names its cases with ::testing::PrintToStringParamName().
template <class Case>
    requires requires(const Case& c) { std::string_view(c.name); }
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

}  // namespace ZuvTest
