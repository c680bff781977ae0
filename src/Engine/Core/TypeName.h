#pragma once

#include <string_view>

namespace Engine {
namespace Detail {

/// The text after "= " in the compiler's signature of a template with one parameter.
constexpr std::string_view TemplateArgumentOf(std::string_view signature) {
    const auto begin = signature.find("= ") + 2;
    return signature.substr(begin, signature.rfind(']') - begin);
}

constexpr std::string_view WithoutScope(std::string_view name) {
    const auto scope = name.rfind("::");
    return scope == std::string_view::npos ? name : name.substr(scope + 2);
}

} // namespace Detail

/// "Telvo::Base::PopupManager"
template <class T>
constexpr std::string_view FullTypeName() {
    return Detail::TemplateArgumentOf(__PRETTY_FUNCTION__);
}

/// "PopupManager": what content files call the type.
template <class T>
constexpr std::string_view TypeName() {
    return Detail::WithoutScope(FullTypeName<T>());
}

} // namespace Engine
