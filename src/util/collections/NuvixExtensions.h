#pragma once
#include <cstddef>
#include <type_traits>
#include <vector>

namespace vandoria::NuvixExtensions {

struct Ext {
    // A new array whose element i is func(a[i]), computed in index order.
    template <class T, class F>
    static auto Map(const std::vector<T>& a, F func) -> std::vector<std::decay_t<std::invoke_result_t<F&, const T&>>> {
        std::vector<std::decay_t<std::invoke_result_t<F&, const T&>>> out;
        out.reserve(a.size());
        for (std::size_t k = 0; k < a.size(); ++k) out.push_back(func(a[k]));
        return out;
    }
};

}  // namespace vandoria::NuvixExtensions
