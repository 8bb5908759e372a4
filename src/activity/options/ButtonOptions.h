#pragma once

namespace vandoria {

// The options of the round option buttons' catalogue.
enum class ButtonOptions {
    UMBRELLA_BUTTON_OPTION = 0,
    COAT_BUTTON_OPTION = 1,
    BOOTS_BUTTON_OPTION = 2,
    BOOK_BUTTON_OPTION = 3,
    KITCHEN_BUTTON_OPTION = 4,
    LIFESAVER_BUTTON_OPTION = 5,
};

}  // namespace vandoria
