#pragma once
// The object templates of the space game that are not built of meshes: the canvas
// ("K_LLV_SPC/CanvasUI"), the sound sources ("K_LLV_SPC/Sounds"), the bar card
// ("K_LLV_SPC/CardProv"), the burst on a found letter ("K_LLV_SPC/Explosion") and the
// shell's letters ("K_LLV_SPC/Letter", {"picture": name}). Their pictures are built-in
// under UI_FOLDER and SHELL_FOLDER.
namespace vandoria {

struct SpaceTemplates {
    static constexpr const char* UI_FOLDER = "AssetBundle/SpaceLetters/UI/";
    static constexpr const char* SHELL_FOLDER = "AssetBundle/SpaceLetters/Shell/";
    static constexpr float LETTER_SIZE = 1.6f;  // a letter's side in world units
    // Registers the builders (and the mesh parts builder) once per player.
    static void Register();
};

}  // namespace vandoria
