/*
 * Gathers students under a key and returns the groups in ascending key order. ByInitial and ByAge
 * differ only in the key and text functions they pass to Group, and ByInitial takes both from
 * FirstCharacter, whose number sorts and whose string is shown.
 */
#include "parents/school/StudentGroups.h"

#include <map>

#include "util/text/Utf16.h"

namespace vandoria {

namespace {
template <class Key, class KeyOf, class TextOf>
std::vector<HandlerStudents> Group(const std::vector<Student>& students, KeyOf keyOf, TextOf textOf) {
    std::map<Key, std::size_t> index;
    std::vector<HandlerStudents> groups;
    for (const Student& st : students) {
        const Key key = keyOf(st);
        // Adds an entry only for a new key, pointing at the group about to be appended. Ages 9, 7,
        // 9 make the groups 9 and 7 with the index 7 to 1 and 9 to 0, and walking the map then
        // gives 7 before 9.
        auto [it, added] = index.emplace(key, groups.size());
        if (added) {
            groups.push_back({textOf(st), {}});
        }
        groups[it->second].students.push_back(st);
    }
    std::vector<HandlerStudents> ordered;
    ordered.reserve(groups.size());
    for (const auto& [key, at] : index) ordered.push_back(std::move(groups[at]));
    return ordered;
}
}  // namespace

std::string StudentGroups::FirstCharacter(const std::string& text, long* value) {
    if (value) *value = -1;
    if (text.empty()) return {};
    // A code point takes at most four bytes.
    const std::u16string units = Utf16::FromUtf8(std::string_view(text).substr(0, 4));
    if (units.empty()) return {};
    std::size_t n = 1;
    long cp = units[0];
    if (units[0] >= 0xD800 && units[0] < 0xDC00 && units.size() > 1 && units[1] >= 0xDC00 && units[1] < 0xE000) {
        // Joins a surrogate pair: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
        cp = 0x10000 + ((static_cast<long>(units[0]) - 0xD800) << 10) + (units[1] - 0xDC00);
        n = 2;
    }
    if (value) *value = cp;
    return Utf16::ToUtf8(std::u16string_view(units).substr(0, n));
}

std::vector<HandlerStudents> StudentGroups::ByInitial(const std::vector<Student>& students) {
    return Group<long>(
        students,
        [](const Student& st) {
            long v = -1;
            FirstCharacter(st.GetFirtsName(), &v);
            return v;
        },
        [](const Student& st) { return FirstCharacter(st.GetFirtsName()); });
}

std::vector<HandlerStudents> StudentGroups::ByAge(const std::vector<Student>& students) {
    return Group<int>(
        students, [](const Student& st) { return st.age; }, [](const Student& st) { return std::to_string(st.age); });
}

}  // namespace vandoria
