/*
 * Runs one sorting container: its count display, its spoken name and its highlight. FindParts
 * links the child objects and loads the count, and SetCount writes each change both to the shared
 * map and to the display. The map is keyed by type, so a container made for a later level picks up
 * the number where the last one of its type left it.
 */
#include "games/nature/K5_LNK_RCL/Container.h"

#include "engine/core/Debug.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

#include "core/data/DataManager.h"

namespace vandoria {

void K5_LNK_RCL::Container::Start() { FindParts(); }

// Runs its search once, from Start or from an earlier caller, so type and par must be set before
// the first call.
void K5_LNK_RCL::Container::FindParts() {
    if (found_) return;
    found_ = true;
    if (engine::Transform* t = transform()->Find("arrow target")) arrow_target = t;
    if (engine::Transform* t = transform()->Find("count_display")) {
        count_display = t->gameObject()->GetComponent<engine::TextMesh>();
        if (auto* r = t->gameObject()->GetComponent<engine::Renderer>(); r && par)
            if (auto shader = par->GetShader("Shaders/TabText")) r->material()->shaderName = shader->name;
    }
    if (auto it = counts.find(type); it != counts.end()) count_ = it->second;
    if (!source) source = GetComponent<engine::AudioSource>();
    SetCount(count_);
}

void K5_LNK_RCL::Container::SetCount(int value) {
    counts[type] = value;
    count_ = value;
    if (count_display) count_display->text = std::to_string(value);
}

void K5_LNK_RCL::Container::SetAudio(const std::string& name) {
    engine::Debug::Log("- SetAudio Container: " + name);
    audioName = name;
    // A name can be set before FindParts has run, so the source is looked up here too.
    if (!source) source = GetComponent<engine::AudioSource>();
    if (!par || !source) return;
    const std::string lang = par->LangName();
    source->clip = par->vfs.Get<engine::AudioClip>("Sounds/" + lang + "/" + name);
    if (!source->clip)
        engine::Debug::LogError("Audio Container is NULL: AssetBundle/RecycleAssets/Sounds/" + lang + "/" + name);
}

void K5_LNK_RCL::Container::PlayAudio() {
    if (!source) return;
    const engine::AudioClipPtr clip = source->clip;
    // A missing clip still shows its text, for no time beyond the second.
    Banner(DataManager::GetTextActivities(audioName), 1, Length(clip) + 1.0f);
    if (clip) source->Play();
}

void K5_LNK_RCL::Container::Select() {
    if (auto* r = GetComponentInChildren<engine::Renderer>()) r->material()->SetColor("_EmissionColor", em_color);
}

void K5_LNK_RCL::Container::Deselect() {
    if (auto* r = GetComponentInChildren<engine::Renderer>())
        r->material()->SetColor("_EmissionColor", engine::Color(0, 0, 0, 1));
}

// Only the sound plays here; the banner belongs to PlayAudio.
void K5_LNK_RCL::Container::OnMouseDown() {
    if (source && source->clip) source->Play();
}

}  // namespace vandoria
