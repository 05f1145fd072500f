#pragma once
#include <string>
#include <typeinfo>

namespace Engine {

// The type's name as the source writes it, namespaces included ("Engine::GameObject").
std::string FullTypeName(const std::type_info& type);
// The same without its namespaces ("GameObject").
std::string ShortTypeName(const std::type_info& type);

}  // namespace Engine
