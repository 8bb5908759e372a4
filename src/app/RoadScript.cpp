/*
 * Turns the text of a script into a list of steps, and turns a step back into text for messages.
 * Parse goes line by line: it splits a line into a verb and the rest, checks the arguments and
 * fills one RoadStep, and the first bad line ends the whole parse without any steps. ScriptRunner
 * then plays the list in order, asking PointAlong where a drag's finger is and Describe how to
 * name a step in its report. No call leaves state behind for another.
 */
#include "app/RoadScript.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>

namespace vandoria {

namespace {

// Parse's messages spell out the first two limits as text (1 MB, 3600), so a change here needs the
// same change there.
constexpr size_t MAX_SCRIPT_BYTES = 1 << 20;
constexpr float MAX_SECONDS = 3600.0f;
constexpr size_t MAX_DRAG_POINTS = 4096;

// The "\r" matters for scripts with Windows line ends: getline cuts at "\n" and leaves it on the
// line. A string of blanks alone comes back empty.
std::string Trim(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return {};
    const size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

std::optional<float> Number(const std::string& word) {
    if (word.empty()) return std::nullopt;
    char* end = nullptr;
    const float v = std::strtof(word.c_str(), &end);
    // strtof stops at the first character it can't read, so the whole word counts only if that is
    // the terminator: "1.5s" is refused. It also reads "inf" and "nan", and gives infinity on
    // overflow; isfinite turns those away.
    if (!end || *end || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::vector<std::string> Words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// All the words read as numbers, or nothing.
std::optional<std::vector<float>> Numbers(const std::vector<std::string>& words) {
    // No words give an empty list rather than nothing, so callers check the count as well.
    std::vector<float> out;
    for (const auto& w : words) {
        auto v = Number(w);
        if (!v) return std::nullopt;
        out.push_back(*v);
    }
    return out;
}

bool Fraction(float v) { return v >= 0.0f && v <= 1.0f; }

}  // namespace

// Walks the path by length, so short and long segments are passed at the same speed, measured in
// screen fractions. For (0,0), (0.2,0), (0.2,0.6) the total is 0.8; at t = 0.5, 0.4 is left to
// walk, the first segment takes 0.2 of it, and the other 0.2 is a third of the second segment:
// (0.2, 0.2).
engine::Vector2 RoadScript::PointAlong(const RoadStep& step, float t) {
    const std::vector<engine::Vector2>& p = step.points;
    // Without a path it is a straight line between the ends, and `t` is not clamped here as it is
    // below.
    if (p.size() < 2) return step.from + (step.to - step.from) * t;
    float total = 0.0f;
    for (size_t i = 1; i < p.size(); ++i) total += engine::Vector2(p[i] - p[i - 1]).magnitude();
    if (total <= 0.0f || t <= 0.0f) return p.front();
    float left = std::min(t, 1.0f) * total;
    for (size_t i = 1; i < p.size(); ++i) {
        const float l = engine::Vector2(p[i] - p[i - 1]).magnitude();
        // A repeated point makes a segment of length zero; it is passed over, so the division
        // never has a zero below it.
        if (left <= l && l > 0.0f) return p[i - 1] + (p[i] - p[i - 1]) * (left / l);
        left -= l;
    }
    // Reached when rounding leaves a trace of length after the last segment.
    return p.back();
}

std::optional<engine::KeyCode> RoadScript::KeyNamed(const std::string& name) {
    using K = engine::KeyCode;
    static const std::map<std::string, K> named = {{"Backspace", K::Backspace},  {"Tab", K::Tab},
                                                   {"Return", K::Return},        {"Enter", K::Return},
                                                   {"Escape", K::Escape},        {"Space", K::Space},
                                                   {"Delete", K::Delete},        {"Up", K::UpArrow},
                                                   {"Down", K::DownArrow},       {"Left", K::LeftArrow},
                                                   {"Right", K::RightArrow},     {"UpArrow", K::UpArrow},
                                                   {"DownArrow", K::DownArrow},  {"LeftArrow", K::LeftArrow},
                                                   {"RightArrow", K::RightArrow}};
    if (auto it = named.find(name); it != named.end()) return it->second;
    // Counts on the key codes for A to Z, and for the digits below, being consecutive: "C" is K::A
    // + 2. Names are case-sensitive, so "a" finds no key.
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z')
        return static_cast<K>(static_cast<int>(K::A) + (name[0] - 'A'));
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
        return static_cast<K>(static_cast<int>(K::Alpha0) + (name[0] - '0'));
    return std::nullopt;
}

// `error` is written only on failure. A text with no steps gives an empty list, not nothing.
std::optional<std::vector<RoadStep>> RoadScript::Parse(const std::string& text, std::string* error) {
    auto fail = [error](int line, const std::string& why) -> std::optional<std::vector<RoadStep>> {
        if (error) *error = "line " + std::to_string(line) + ": " + why;
        return std::nullopt;
    };
    if (text.size() > MAX_SCRIPT_BYTES) return fail(0, "the script is larger than 1 MB");
    std::vector<RoadStep> steps;
    std::istringstream in(text);
    int number = 0;
    for (std::string raw; std::getline(in, raw);) {
        // Blank and comment lines are counted too, so the number in a message matches the line in
        // the script.
        ++number;
        const std::string line = Trim(raw);
        if (line.empty() || line[0] == '#') continue;
        const size_t space = line.find_first_of(" \t");
        const std::string verb = line.substr(0, space);
        // The check is needed because substr throws when it starts at npos, as it would for a lone
        // verb. `rest` keeps the blanks inside it, which typed text and names need, while `words`
        // loses them.
        const std::string rest = space == std::string::npos ? std::string() : Trim(line.substr(space));
        const std::vector<std::string> words = Words(rest);
        RoadStep step;
        step.line = number;
        using K = RoadStep::Kind;
        if (verb == "wait" || verb == "timeout") {
            const auto s = words.size() == 1 ? Number(words[0]) : std::nullopt;
            if (!s || *s < 0.0f || *s > MAX_SECONDS)
                return fail(number, verb + " needs a number of seconds (0 to 3600)");
            step.kind = verb == "wait" ? K::Wait : K::Timeout;
            step.seconds = *s;
        } else if (verb == "tap") {
            if (rest.empty()) return fail(number, "tap needs two screen fractions or an object");
            const auto xy = Numbers(words);
            // Exactly two numbers make a screen point; anything else is an object's name, so "tap
            // 0.5" looks for an object called "0.5". Two numbers out of range are an error, not a
            // name.
            if (xy && xy->size() == 2) {
                if (!Fraction((*xy)[0]) || !Fraction((*xy)[1])) return fail(number, "tap fractions lie from 0 to 1");
                step.kind = K::TapAt;
                step.from = {(*xy)[0], (*xy)[1]};
            } else {
                step.kind = K::TapObject;
                step.text = rest;
            }
        } else if (verb == "drag") {
            // Pairs of fractions (a path of two or more points), then maybe the seconds and "hold".
            std::vector<std::string> numbers = words;
            if (!numbers.empty() && numbers.back() == "hold") {
                step.hold = true;
                numbers.pop_back();
            }
            const auto v = Numbers(numbers);
            // The most allowed is 4096 pairs and one number for the seconds, 8193 in all.
            if (!v || v->size() < 4 || v->size() > 2 * MAX_DRAG_POINTS + 1)
                return fail(number, "drag needs four screen fractions or more and, maybe, seconds");
            // An odd count means the last number is the seconds: "0.2 0.5 0.3 0.5 1" has four
            // fractions and lasts 1 s. It is left out of the range check, as it may exceed 1.
            const size_t fractions = v->size() - v->size() % 2;
            for (size_t i = 0; i < fractions; ++i)
                if (!Fraction((*v)[i])) return fail(number, "drag fractions lie from 0 to 1");
            step.kind = K::Drag;
            for (size_t i = 0; i + 1 < fractions; i += 2) step.points.emplace_back((*v)[i], (*v)[i + 1]);
            step.from = step.points.front();
            step.to = step.points.back();
            step.seconds = v->size() % 2 == 1 ? v->back() : 0.3f;
            // Zero must be refused: ScriptRunner divides the elapsed time by this.
            if (step.seconds <= 0.0f || step.seconds > 60.0f)
                return fail(number, "a drag lasts more than 0 and up to 60 s");
        } else if (verb == "type") {
            if (rest.empty()) return fail(number, "type needs the text");
            step.kind = K::Type;
            step.text = rest;
        } else if (verb == "key") {
            const auto key = words.size() == 1 ? KeyNamed(words[0]) : std::nullopt;
            if (!key) return fail(number, "unknown key '" + rest + "'");
            step.kind = K::Key;
            step.key = *key;
            // The name is kept as written, so a message about "key Enter" says Enter though the
            // key is Return.
            step.text = rest;
        } else if (verb == "shot") {
            // A plain file name: the shots folder is the only place a script writes to.
            const bool plain = !rest.empty() && rest.find('/') == std::string::npos &&
                               rest.find('\\') == std::string::npos && rest != "." && rest != ".." && rest.size() > 4 &&
                               rest.compare(rest.size() - 4, 4, ".png") == 0;
            if (!plain) return fail(number, "shot needs a plain file name ending in .png");
            step.kind = K::Shot;
            step.text = rest;
        } else if (verb == "expect") {
            const size_t sub = rest.find_first_of(" \t");
            const std::string what = rest.substr(0, sub);
            const std::string arg = sub == std::string::npos ? std::string() : Trim(rest.substr(sub));
            if (what == "scene" && !arg.empty()) {
                step.kind = K::ExpectScene;
                step.text = arg;
            } else if (what == "log" && !arg.empty()) {
                step.kind = K::ExpectLog;
                step.text = arg;
            } else if (what == "centre" && !arg.empty()) {
                step.kind = K::ExpectCentre;
                step.text = arg;
            } else if (what == "text" && arg.size() > 8 && arg.compare(arg.size() - 8, 8, " visible") == 0) {
                // The last 8 characters are " visible", cut off here: "Sign up visible" leaves
                // "Sign up".
                step.kind = K::ExpectText;
                step.text = Trim(arg.substr(0, arg.size() - 8));
                if (step.text.empty()) return fail(number, "expect text needs the text");
            } else {
                return fail(number,
                            "expect scene NAME, expect text TEXT visible, expect log TEXT or expect centre NAME");
            }
        } else if (verb == "release" && rest.empty()) {
            step.kind = K::Release;
        } else if (verb == "quit") {
            step.kind = K::Quit;
        } else {
            return fail(number, "unknown step '" + verb + "'");
        }
        steps.push_back(std::move(step));
    }
    return steps;
}

// A shortened form: a drag shows its two ends and, for a longer path, the number of points, but
// not its seconds.
std::string RoadScript::Describe(const RoadStep& s) {
    std::ostringstream out;
    out << "line " << s.line << " (";
    using K = RoadStep::Kind;
    // There is no default, so a new Kind needs its own case here or its message has empty
    // brackets.
    switch (s.kind) {
        case K::Wait: out << "wait " << s.seconds; break;
        case K::Timeout: out << "timeout " << s.seconds; break;
        case K::TapAt: out << "tap " << s.from.x << " " << s.from.y; break;
        case K::TapObject: out << "tap " << s.text; break;
        case K::Drag:
            out << "drag " << s.from.x << " " << s.from.y << " " << s.to.x << " " << s.to.y;
            if (s.points.size() > 2) out << " (" << s.points.size() << " points)";
            if (s.hold) out << " hold";
            break;
        case K::Release: out << "release"; break;
        case K::Type: out << "type " << s.text; break;
        case K::Key: out << "key " << s.text; break;
        case K::Shot: out << "shot " << s.text; break;
        case K::ExpectScene: out << "expect scene " << s.text; break;
        case K::ExpectText: out << "expect text " << s.text << " visible"; break;
        case K::ExpectLog: out << "expect log " << s.text; break;
        case K::ExpectCentre: out << "expect centre " << s.text; break;
        case K::Quit: out << "quit"; break;
    }
    out << ")";
    return out.str();
}

}  // namespace vandoria
