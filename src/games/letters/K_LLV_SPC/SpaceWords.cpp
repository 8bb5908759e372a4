/*
 * Returns the word keys of the four levels, from one table for Arabic and one shared by all other
 * languages.
 */
#include "games/letters/K_LLV_SPC/SpaceWords.h"

namespace vandoria {

SpaceWords::Levels SpaceWords::For(LANGUAGE lang) {
    if (lang == LANGUAGE::AR)
        return {{{"sun", "dog", "moon", "house"},
                 {"water", "fire", "wind", "mountain", "river", "ocean"},
                 {"fish", "tiger", "elephant", "horse", "train", "book"},
                 {"pen", "paper", "teacher", "student", "child", "food"}}};
    // Levels differ in length, here 6, 6, 6 and 9 words and in Arabic 4, 6, 6 and 6, so callers
    // should go by each list's size.
    return {{{"sun", "ball", "home", "nest", "yeti", "nnandu"},
             {"guitar", "magic", "organ", "robot", "turtle", "colour"},
             {"flower", "island", "jaguar", "karate", "lizard", "planet"},
             {"dolphin", "quixote", "unicorn", "volcano", "airplane", "elephant", "zeppelin", "xylophone",
              "windsurf"}}};
}

}  // namespace vandoria
