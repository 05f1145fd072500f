/*
 * Holds the one map behind every SC template, built on the first call.
 */
#include "core/services/SC.h"

namespace Tavlek {

std::unordered_map<std::type_index, SC::Entry>& SC::Singletons() {
    static std::unordered_map<std::type_index, Entry> singletons;
    return singletons;
}

}  // namespace Tavlek
