// The program bar's rules as a table: a start bar, the finger's steps, the bar after them.
// A bar is written slot by slot, "|" between slots, a stack as its blocks ("RR" is a stack
// of two MOVE_RIGHT); trailing empty slots are left out.
#include "games/logic/common/coding/CodingBar.h"

#include <sstream>

#include <gtest/gtest.h>

namespace {

using vandoria::CodingBar;

std::string Id(char c) {
    switch (c) {
        case 'U': return "MOVE_UP";
        case 'D': return "MOVE_DOWN";
        case 'L': return "MOVE_LEFT";
        case 'R': return "MOVE_RIGHT";
    }
    return std::string(1, c);
}

char Letter(const std::string& id) { return id.size() > 5 ? id[5] : '?'; }

void Fill(CodingBar& bar, const std::string& text) {
    size_t slot = 0;
    for (char c : text) {
        if (c == '|')
            ++slot;
        else if (c != '_')
            bar.slots[slot].push_back(Id(c));
    }
}

std::string Show(const CodingBar& bar) {
    std::string out;
    size_t used = 0;
    for (size_t i = 0; i < bar.slots.size(); ++i)
        if (!bar.slots[i].empty()) used = i + 1;
    for (size_t i = 0; i < used; ++i) {
        if (i) out += '|';
        if (bar.slots[i].empty()) out += '_';
        for (const auto& id : bar.slots[i]) out += Letter(id);
    }
    return out;
}

// Steps: "P R" takes a palette block, "T 2" takes slot 2's chain, "H 3" hovers slot 3,
// "O" hovers off the bar, "D 3" lets go over slot 3, "D -" over no slot, "X 1" removes
// slot 1's top block.
bool Play(CodingBar& bar, const std::string& steps) {
    std::istringstream in(steps);
    std::string op, arg;
    bool tapped = false;
    while (in >> op) {
        if (op == "O") {
            bar.HoverOff();
            continue;
        }
        in >> arg;
        const int n = arg == "-" ? -1 : std::atoi(arg.c_str());
        if (op == "P") bar.TakeFromPalette(Id(arg[0]));
        if (op == "T") bar.TakeFromSlot(n);
        if (op == "H") bar.HoverSlot(n);
        if (op == "D") tapped = bar.Release(n);
        if (op == "X") bar.RemoveTop(n);
    }
    return tapped;
}

TEST(CodingBarTest, TheFingersStepsGiveTheBar) {
    struct Case {
        const char* what;
        int moves;
        bool stacks;
        const char* start;
        const char* steps;
        const char* end;
    } cases[] = {
        {"insert and shift", 5, false, "R|U|L", "P D H 1 D 1", "R|D|U|L"},
        {"a full bar makes no gap and is replaced", 5, false, "R|U|L|D|R", "P L H 1 D 1", "R|L|L|D|R"},
        {"stack on a free bar", 5, true, "U|R|L", "P R H 1 D 1", "U|RR|L"},
        {"stack on a full bar", 5, true, "U|R|L|D|U", "P R H 1 D 1", "U|RR|L|D|U"},
        {"full-bar replacement merges with its neighbour", 5, true, "U|R|L|D|U", "P L H 1 D 1", "U|LL|D|U"},
        {"a neighbour swap merges equal blocks and closes the gap", 5, true, "R|U|R", "T 2 H 1 D 1", "RR|U"},
        {"without stacks the same swap only swaps", 5, false, "R|U|R", "T 2 H 1 D 1", "R|R|U"},
        {"five drops of one block make a stack of five", 5, true, "",
         "P R H 0 D 0 P R H 0 D 0 P R H 0 D 0 P R H 0 D 0 P R H 0 D 0", "RRRRR"},
        {"removal from a stack", 5, true, "RRR|U", "X 0", "RR|U"},
        {"removal of a single block closes the gap", 5, false, "R|U|L", "X 1", "R|L"},
        {"a far drop lands after the last block", 5, false, "R|U", "P L H 4 D 4", "R|U|L"},
        {"a block dropped off the bar comes back at the end", 5, false, "R|U|L", "T 0 O D -", "U|L|R"},
        {"a bar block carried far right", 5, false, "R|U|L|D", "T 0 H 3 D 3", "U|L|D|R"},
        {"a bar block carried to the front", 5, false, "R|U|L|D", "T 3 H 0 D 0", "D|R|U|L"},
        {"a stack carried along moves whole", 10, true, "U|RRR|L", "T 1 H 2 D 2", "U|L|RRR"},
        {"a palette block let go off the bar adds nothing", 5, false, "R", "P U H 0 O D -", "R"},
    };
    for (const Case& c : cases) {
        CodingBar bar(c.moves, c.stacks);
        Fill(bar, c.start);
        Play(bar, c.steps);
        EXPECT_EQ(Show(bar), c.end) << c.what;
        EXPECT_FALSE(bar.holding()) << c.what;
    }
}

TEST(CodingBarTest, AStackShowsItsSizeAndRunsAsThatManyMoves) {
    CodingBar bar(5, true);
    Fill(bar, "RRRRR|U");
    EXPECT_EQ(bar.ShownCount(0), 5);
    EXPECT_EQ(bar.ShownCount(1), 0);
    EXPECT_EQ(bar.Program(), (std::vector<std::string>{"MOVE_RIGHT", "MOVE_RIGHT", "MOVE_RIGHT", "MOVE_RIGHT",
                                                       "MOVE_RIGHT", "MOVE_UP"}));
    Play(bar, "X 0");
    EXPECT_EQ(bar.ShownCount(0), 4);
}

TEST(CodingBarTest, OneLineUpToFiveMovesTwoFromSix) {
    EXPECT_EQ(CodingBar(5, false).slots.size(), 5u);
    EXPECT_FALSE(CodingBar::TwoLines(5));
    EXPECT_EQ(CodingBar(6, false).slots.size(), 10u);
    EXPECT_TRUE(CodingBar::TwoLines(6));
}

// A block taken and let go where it was is a tap (its remove button toggles); it stays.
TEST(CodingBarTest, ATapLeavesTheBlockInItsSlot) {
    CodingBar bar(5, false);
    Fill(bar, "R|U");
    EXPECT_TRUE(Play(bar, "T 0 D 0"));
    EXPECT_EQ(Show(bar), "R|U");
    EXPECT_FALSE(Play(bar, "T 0 H 1 D 1")) << "a move is no tap";
    EXPECT_EQ(Show(bar), "U|R");
}

}  // namespace
