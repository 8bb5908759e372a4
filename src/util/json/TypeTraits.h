/*
 * Compile-time tests for the kind of a field type: each primary template answers false and a
 * partial specialisation answers true. Matching is on the exact type, so a const or reference type
 * answers false unless its qualifiers are stripped first.
 */
#pragma once
// Which container or holder a field type is, for the JSON mappers.
#include <map>
#include <memory>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace vandoria::traits {

template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class E>
struct IsOptional<std::optional<E>> : std::true_type {};

template <class T>
struct IsSharedPtr : std::false_type {};
template <class E>
struct IsSharedPtr<std::shared_ptr<E>> : std::true_type {};

template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};
// Ordered and unordered maps share one answer, whatever their comparator, hash or allocator.
template <class K, class V, class H, class E, class A>
struct IsMap<std::unordered_map<K, V, H, E, A>> : std::true_type {};

}  // namespace vandoria::traits
