#pragma once
// A routine handed an index outside its array returns without changing anything; this is the check.
#include <concepts>
#include <cstddef>
#include <iterator>

template <class C, std::integral I> constexpr bool indice_valido(const C& c, I i) {
    if constexpr (std::is_signed_v<I>) {
        if (i < 0) return false;
    }
    return static_cast<std::size_t>(i) < std::size(c);
}
