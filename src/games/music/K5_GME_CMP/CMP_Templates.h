#pragma once
// The builders of the step sequencer's object templates, by their "prefab" names:
//   "PInstrument": a panel button {"size": [w, h], "dropSound": clip}: an image taking
//     touches, a layout entry, its own audio source holding the drop sound, a kinematic
//     2D body with a contact area of its size, and a CMP_ButtonInstrument;
//   "NotePlace": a note place {"sprite": picture, "color": [r, g, b, a]}: a circle image
//     and a contact area (sized from the laid-out cell by the game);
//   "InstrumentPattern": a placed icon {"size": [w, h]}: a first child "Icon" with the
//     image, a kinematic 2D body with a contact area of its size and a CMP_PatternInstrument.
// Pictures and clips come from the game's bundle when the bundle manager exists, else from
// "AssetBundle/K5_GME_CMP/".
#include <string>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"

namespace engine {
class GameObject;
}

namespace vandoria {

class CMP_Templates {
public:
    static constexpr const char* INSTRUMENT = "PInstrument";
    static constexpr const char* NOTE_PLACE = "NotePlace";
    static constexpr const char* PATTERN = "InstrumentPattern";
    static void Register();
    static engine::GameObject* Build(const std::string& name, const nlohmann::json& data);
    // A picture or clip of the game's content by its path ("images/bin"), found as above.
    static engine::SpritePtr Picture(const std::string& path);
    static engine::AudioClipPtr Clip(const std::string& path);
};

}  // namespace vandoria
