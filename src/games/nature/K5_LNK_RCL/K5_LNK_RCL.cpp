/*
 * Runs a beach clean-up game through its levels. Start loads assets, prepares the camera and
 * companion, and generates the first level. A touched piece then passes through a chain of
 * callbacks: the companion walks to it, grabs it, brings it to the camera, turns and raises it,
 * and OnTrashRaised swaps it for a draggable copy. A drop ends in CorrectContainer or
 * IncorrectContainer, which score it; the correct one also moves to the next level or the finish.
 * target_trash and tr_2d mark the piece in progress and block further touches.
 */
#include "games/nature/K5_LNK_RCL/K5_LNK_RCL.h"

#include "engine/assets/ObjectTemplates.h"
#include "engine/core/Debug.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Time.h"

#include "activity/bar/ActivityBar.h"
#include "activity/host/ActivityManager.h"
#include "activity/host/GameShortcuts.h"
#include "companion/avatar/AvatarProfile.h"
#include "core/bundles/ABManager.h"
#include "core/data/DataManager.h"
#include "core/text/LanguageCode.h"
#include "core/view/ViewManager.h"
#include "games/nature/K5_LNK_RCL/Arrow25D.h"
#include "games/nature/K5_LNK_RCL/Container.h"
#include "games/nature/K5_LNK_RCL/Displacer.h"
#include "games/nature/K5_LNK_RCL/RecycleLevel.h"
#include "games/nature/K5_LNK_RCL/RecyclerCompanion.h"
#include "games/nature/K5_LNK_RCL/TouchWave.h"
#include "games/nature/K5_LNK_RCL/Trash.h"
#include "games/nature/K5_LNK_RCL/Trash2D.h"
#include "ui/banner/UICompanionMessage.h"
#include "util/scene/SceneUtils.h"

namespace vandoria {

using engine::Debug;
using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace {

// Cutting the first 10 characters removes "recycling_", so "recycling_glass_bottle_big" is
// reported as "glass_bottle_big". A name shorter than 10 characters would make substr throw. The
// template stays null until Start loads it.
K5_LNK_RCL::ResidueDef Def(const std::string& name, const std::string& audio) {
    return K5_LNK_RCL::ResidueDef{name, audio, name.substr(10), nullptr};
}

}  // namespace

// Positions in these lists serve as ids: a piece's type indexes types and its ri indexes that
// type's residues. Reordering entries changes what every stored number means. The type name also
// builds the material path and selects the achievement card.
K5_LNK_RCL::K5_LNK_RCL() {
    types = {
        {"organic",
         {Def("recycling_organic_apple", "organic_apple"), Def("recycling_organic_banana", "organic_banana"),
          Def("recycling_organic_chicken", "organic_chicken"), Def("recycling_organic_sandwich", "organic_sandwich")},
         nullptr},
        {"glass",
         {Def("recycling_glass_bottle_big", "bottle"), Def("recycling_glass_bottle_mayo", "bottle"),
          Def("recycling_glass_bottle_softdrink", "bottle"), Def("recycling_glass_bottle_juice", "bottle"),
          Def("recycling_glass_bottle_wine", "bottle")},
         nullptr},
        {"metal",
         {Def("recycling_metal_can_coke_1", "metal_can"), Def("recycling_metal_can_coke_2", "metal_can"),
          Def("recycling_metal_can_gas", "metal_can"), Def("recycling_metal_can_tuna_1", "metal_can"),
          Def("recycling_metal_can_tuna_2", "metal_can")},
         nullptr},
        {"plastic",
         {Def("recycling_plastic_bottle_1", "bottle"), Def("recycling_plastic_bottle_2", "bottle"),
          Def("recycling_plastic_candy", "plastic_candies_package"), Def("recycling_plastic_cutlery", "plastic_knife"),
          Def("recycling_plastic_milk_pack", "plastic_milk_package")},
         nullptr},
        {"paper",
         {Def("recycling_paper_cardboard", "paper_cardboard"), Def("recycling_paper_news", "paper_newspaper"),
          Def("recycling_paper_toilet", "paper_toilet"), Def("recycling_paper_towel", "paper_towel")},
         nullptr},
    };
    // The order here is the order of play, and the list's size decides when the game is finished.
    levels = {std::make_shared<Level1>(), std::make_shared<Level2>(), std::make_shared<Level3>(),
              std::make_shared<Level4>()};
}

// Returns null for a type without a card; OnTrashRaised turns that into an empty string, because a
// std::string must not be built from a null pointer.
const char* K5_LNK_RCL::GetAchievementCardByTypeTrash(const std::string& type) {
    if (type == "organic") return "UAC_ICRO";
    if (type == "glass") return "UAC_ICRG";
    if (type == "metal") return "UAC_ICRA";
    if (type == "plastic") return "UAC_ICRPC";
    if (type == "paper") return "UAC_ICRP";
    return nullptr;
}

// The result becomes a folder name in asset paths, so the unset language needs a word of its own.
std::string K5_LNK_RCL::LangName() const {
    return DataManager::lang == LANGUAGE::_null ? "none" : std::string(LanguageName(DataManager::lang));
}

// Null when there is no companion behaviour or it does not offer the voice interface, so callers
// test the result before speaking.
CompanionVoice* K5_LNK_RCL::Voice() const { return dynamic_cast<CompanionVoice*>(companionBehavior.get()); }

// A missing clip counts as zero seconds, which lets waits and banner times be computed without a
// separate case.
float K5_LNK_RCL::Length(const engine::AudioClipPtr& clip) { return clip ? clip->length : 0.0f; }

// One and two select fixed layouts; any other number, such as the 0 from EnvironmentMessage, lets
// the banner lay the text out by its length.
void K5_LNK_RCL::Banner(const std::string& text, int lines, float seconds) {
    UICompanionMessage* banner = TheBanner();
    if (!banner) return;
    if (lines == 1)
        banner->SetOneLine(text);
    else if (lines == 2)
        banner->SetDobleLineSize(text);
    else
        banner->SetLinesByLeght(text);
    banner->ShowMessage(seconds);
}

// The game's own locator is tried first and the built-in folder second, so a material absent from
// a bundle can still be found. GetShader follows the same order.
engine::MaterialPtr K5_LNK_RCL::GetMaterial(const std::string& name) {
    if (auto m = vfs.Get<engine::Material>(name, true, true)) return m;
    return builtIn.Get<engine::Material>(name);
}

engine::ShaderPtr K5_LNK_RCL::GetShader(const std::string& name) {
    if (auto s = vfs.Get<engine::Shader>(name, true, true)) return s;
    return builtIn.Get<engine::Shader>(name);
}

void K5_LNK_RCL::Awake() {
    if (UICompanionMessage* banner = TheBanner()) banner->SetBannerWhite();
    engine::Screen::SetSleepTimeoutNever(true);
}

// The order matters: the locators come before any load, and the camera's starting position is
// stored before SetLevel moves the camera back to it.
void K5_LNK_RCL::Start() {
    ActivityManager* host = ActivityManager::instance;
    const std::string lang = LangName();
    // 1. The locators.
    builtIn = VFS("AssetBundle/RecycleAssets/", "AssetBundle/RecycleAssets/Prefabs/", "AssetBundle/Residues/",
                  "AssetBundle/Companion/Instructions/Sounds/" + lang + "/");
    // Without a bundle manager both locators read the same built-in folders.
    if (!ABManager::instance) {
        vfs = builtIn;
    } else {
        vfs = VFS("/" + lang + "/", "/Prefabs2/", "/");
        vfs.useAB = true;
    }
    // 2. The host.
    if (host) {
        if (host->bar) host->bar->SetInfo(ROUNDS, false);
        host->LoadInfoIntelligenceSimulate(CODE, false);
        host->InitAttemps(CODE, false);
        host->PrepareCongratsCompanion();
    }
    // 3. The naturalist suit, without its magnifying glass.
    AvatarProfile::SetIntelligenceSuit(avatarProfile.get(), IntelligencesSuits::NATURALISTIC);
    DisableCompanion();
    // 4. The instructions.
    PrepareInstructions();
    // 5. The container set.
    if (container_parent) {
        auto* set = container_parent->AddComponent<ContainerSet>();
        if (main)
            if (engine::Transform* line = SceneUtils::GetObject(main->transform(), "ContLine"))
                set->ground_line = line->gameObject();
    }
    // 6. Materials and residue templates.
    for (ResType& t : types) {
        t.material = GetMaterial("Materials/" + t.name);
        // Kept in the definition so that OnTrashRaised can copy the template without another
        // lookup.
        for (ResidueDef& r : t.residues) r.prefab = vfs.Get<engine::ObjectTemplate>(r.name);
    }
    // 7. Templates, the beach and its sounds.
    containerPrefab = vfs.Get<engine::ObjectTemplate>("Prefabs/Container");
    highlightPrefab = vfs.Get<engine::ObjectTemplate>("Prefabs/Highlight");
    wavePrefab = vfs.Get<engine::ObjectTemplate>("Prefabs/TouchWave");
    arrowPrefab = vfs.Get<engine::ObjectTemplate>("Prefabs/ResidueArrow");
    if (auto beach = vfs.Get<engine::ObjectTemplate>("Prefabs/Beach_Environment")) {
        if (GameObject* env = engine::ObjectTemplates::Instantiate(*beach))
            if (engine::Transform* sand = SceneUtils::GetObject(env->transform(), "beach_sand"))
                ground = sand->gameObject()->GetComponent<engine::Collider>();
    }
    if (auto sounds = vfs.Get<engine::ObjectTemplate>("BackgroundSounds"))
        backgroundSounds = engine::ObjectTemplates::Instantiate(*sounds);
    // Its player gets the sea, looped, again each time the object comes back with a level.
    if (backgroundSounds)
        if (auto* sea = backgroundSounds->GetComponent<engine::AudioSource>()) {
            if (!sea->clip) sea->clip = vfs.Get<engine::AudioClip>(SEA_CLIP, true, true);
            if (!sea->clip) sea->clip = builtIn.Get<engine::AudioClip>(SEA_CLIP);
            sea->loop = true;
            sea->playOnAwake = true;
            if (sea->clip) sea->Play();
        }
    // 8. Counts, camera, follow.
    Container::ResetCounts();
    if (main) {
        cam = main->GetComponent<engine::Camera>();
        displacer = main->AddComponent<Displacer>();
        orig_pos = main->transform()->position();
    }
    // 9. The timer and the first message.
    if (host) host->PlayTimer();
    // The spoken introduction runs as a coroutine, so the level below is set up without waiting
    // for it to end.
    StartCoroutine(PlayHelpRecycle());
    // 10. The first level.
    numLv = 0;
    SetLevel(0);
    // 11. The follow's game, the companion's camera and grab point.
    if (displacer) displacer->game = this;
    if (comp) {
        comp->camera_ob = main;
        if (armRight) {
            GameObject* grab = GameObject::Create("Grab", armRight.get());
            // Held as a child of the right arm, the grab point follows the arm's movement.
            grab->transform()->localPosition = Vector3(0.0f, -0.56f, 0.0f);
            comp->grab_ = grab->transform();
        }
    }
    // 12. The look-around hint.
    if (uiHintVR) uiHintVR->Show();
}

// Walks down the avatar's hierarchy by name and leaves quietly if a step is missing. It runs after
// the suit is set so that the suit's glass is there to be hidden.
void K5_LNK_RCL::DisableCompanion() {
    if (!avatarProfile || avatarProfile->transform()->childCount() == 0) return;
    engine::Transform* body = avatarProfile->transform()->GetChild(0)->Find("body_controller");
    body = body ? body->Find("body") : nullptr;
    if (!body) return;
    if (engine::Transform* glass = body->Find("cc_accessory_body_magnifying_glass(Clone)"))
        glass->gameObject()->SetActive(false);
}

// A clip that fails to load is still stored as null, which keeps each position equal to the index
// SayInstruction uses.
void K5_LNK_RCL::PrepareInstructions() {
    instructionsCompanion.clear();
    for (const char* key : {"companion_intro_help_me_recycle_beach", "companion_recycle_find_waste_container",
                            "companion_recycle_we_cleaned_beach"})
        instructionsCompanion.push_back(vfs.Get<engine::AudioClip>(key));
}

// Puts the camera back first, then stands the companion comp_dis in front of it, facing it. An id
// outside the list resets these positions but generates nothing.
void K5_LNK_RCL::SetLevel(int id) {
    if (main) main->transform()->SetPosition(orig_pos);
    Vector3 f = cam ? cam->transform()->forward() : Vector3::forward();
    f = Vector3(f.x, 0.0f, f.z);
    // The view direction is flattened so that a tilted camera does not change the distance: (0,
    // -0.6, 0.8) becomes (0, 0, 1). A camera looking straight down leaves no length to normalize,
    // so the X axis stands in.
    f = f.magnitude() > 0.0f ? f.normalized() : Vector3(1.0f, 0.0f, 0.0f);
    if (comp) {
        const Vector3 at = orig_pos + f * comp_dis;
        // The companion keeps its own height; only its place on the ground changes.
        comp->transform()->SetPosition(Vector3(at.x, comp->transform()->position().y, at.z));
        comp->LookTo(orig_pos, nullptr);
    }
    timesIncorrect = 0;
    if (id >= 0 && id < static_cast<int>(levels.size())) levels[static_cast<size_t>(id)]->Gen(*this);
}

// Speaks and shows one instruction, finishing when the clip ends. The index must be 0 to 2, as the
// text keys below are in the same order as the clips from PrepareInstructions.
engine::Routine K5_LNK_RCL::SayInstruction(int index) {
    const engine::AudioClipPtr clip = instructionsCompanion.size() > static_cast<size_t>(index)
                                          ? instructionsCompanion[static_cast<size_t>(index)]
                                          : nullptr;
    if (audioSource) audioSource->clip = clip;
    if (clip) {
        if (CompanionVoice* voice = Voice()) voice->Say(clip);
    } else {
        Debug::Log("NULL");
    }
    static const char* keys[] = {"companion_intro_help_me_recycle_beach", "companion_recycle_find_waste_container",
                                 "companion_recycle_we_cleaned_beach"};
    // The text stays two seconds longer than the voice. With no clip it still shows for two
    // seconds, while the wait below is zero.
    Banner(DataManager::GetTextActivities(keys[index]), 2, Length(clip) + 2.0f);
    co_await engine::Wait::Seconds(Length(clip));
}

engine::Routine K5_LNK_RCL::PlayHelpRecycle() {
    co_await SayInstruction(0);
    // Started only after the first instruction has been spoken, so the two voices do not overlap.
    StartCoroutine(PlayFindWaste());
}

engine::Routine K5_LNK_RCL::PlayFindWaste() { co_await SayInstruction(1); }

engine::Routine K5_LNK_RCL::PlayCleanedBeach() { co_await SayInstruction(2); }

void K5_LNK_RCL::Update() {
    if (!main) return;
    engine::Transform* camT = main->transform();
    if (displacer && comp) {
        const Vector3 c = comp->transform()->position();
        // Taking the camera's own height makes the follow purely horizontal.
        displacer->target = Vector3(c.x, camT->position().y, c.z);
    }
    if (!comp) return;
    const Vector3 forward = camT->forward();
    // Lower than any dot product of unit vectors, so even a piece behind the camera can be chosen.
    // The choice goes by angle to the view direction, not by distance: a far piece in the centre
    // beats a close one at the edge.
    float best = -100.0f;
    GameObject* nearest = nullptr;
    for (const auto& piece : residues) {
        if (!piece) continue;
        const Vector3 d = Vector3(piece->transform()->position() - camT->position()).normalized();
        const float dot = Vector3::Dot(forward, d);
        if (dot > best) {
            best = dot;
            nearest = piece->gameObject();
        }
    }
    // Null once no piece is left, which clears the choice of the previous frame.
    comp->nt = nearest;
}

void K5_LNK_RCL::OnTrashTouched(Trash* piece) {
    Debug::Log("- OnTrashTouched()");
    if (!comp || !piece) return;
    // While a raised piece waits the companion is idle: a second fetch would score the
    // drop on the new piece's card, so touches wait for the drop.
    if (comp->buss || tr_2d || target_trash) return;
    hl_active = false;
    // The slot is emptied, not erased, because the other pieces hold their own index into this
    // list. It also takes the piece out of the search in Update.
    if (piece->index >= 0 && piece->index < static_cast<int>(residues.size()))
        residues[static_cast<size_t>(piece->index)] = nullptr;
    // Set before the walk starts: it blocks further touches, and the Displacer stops avoiding this
    // piece.
    target_trash = piece;
    Ref<K5_LNK_RCL> self(this);
    // The callback runs when the walk is over and tests the reference first, in case the game is
    // gone by then. The later steps do the same.
    comp->GoTo(piece->transform()->position(), [self] {
        if (self) self->OnTrashReached();
    });
    if (wavePrefab && cam) {
        if (GameObject* wave = engine::ObjectTemplates::Instantiate(*wavePrefab)) {
            engine::Transform* c = cam->transform();
            const Vector3 p = piece->transform()->position();
            const engine::Ray line(p, c->position() - p);
            // The wave sits where the line from piece to camera crosses a plane
            // touch_wave_distance ahead of the camera, so it covers the piece on screen. With the
            // camera at the origin looking along +Z, a piece at (2, 0, 10) and distance 1, that is
            // (0.2, 0, 1).
            const engine::Plane plane(c->forward(), c->position() + c->forward() * touch_wave_distance);
            float enter = 0.0f;
            plane.Raycast(line, enter);
            wave->transform()->SetPosition(line.GetPoint(enter));
            wave->transform()->LookAt(c->position());
            if (!wave->GetComponent<TouchWave>()) wave->AddComponent<TouchWave>();
        }
    }
}

// Second step of the fetch: the piece is grabbed before the companion sets off, so that it comes
// along to the camera.
void K5_LNK_RCL::OnTrashReached() {
    Debug::Log("- OnTrashReached()");
    if (!comp) return;
    if (target_trash) comp->GrabObject(target_trash->gameObject());
    Ref<K5_LNK_RCL> self(this);
    comp->GoToFront(main.get(), companion_front_dis, [self] {
        if (self) self->OnTrashBring();
    });
}

void K5_LNK_RCL::OnTrashBring() {
    Debug::Log("- OnTrashBring()");
    if (!comp || !main) return;
    Ref<K5_LNK_RCL> self(this);
    comp->LookTo(main->transform()->position(), [self] {
        if (self) self->OnTrashReady();
    });
}

// Converts both ends of the drag from world to screen positions. It needs target_trash for the
// type, so it has to run before OnTrashRaised clears it.
void K5_LNK_RCL::PlaceHintTargets() {
    if (!handHint || !cam || !target_trash) return;
    auto place = [&](engine::RectTransform* end, const Vector3& world) {
        if (!end) return;
        const Vector3 s = cam->WorldToScreenPoint(world);
        end->SetPosition(Vector3(s.x, s.y, 0.0f));
    };
    if (trash_up) place(handHint->firstTargetHand.get(), trash_up->transform()->position());
    for (const auto& c : cons)
        if (c && c->type == target_trash->type) place(handHint->finalTargetHand.get(), c->transform()->position());
}

void K5_LNK_RCL::OnTrashReady() {
    Debug::Log("- OnTrashReady");
    // The drag hint goes from where the piece floats up to its container.
    PlaceHintTargets();
    // The hint is started only while it has not been marked as shown, and after its two ends have
    // been placed.
    if (handHint && !handHint->showed) handHint->StartCoroutine(handHint->ShowHandHintDrag(0));
    if (!comp) return;
    Ref<K5_LNK_RCL> self(this);
    comp->RaiseTrash([self] {
        if (self) self->OnTrashRaised();
    });
}

// Replaces the carried piece with a fresh copy of its template, sized for dragging, and draws an
// arrow toward each container. The type, names and card are taken from the old piece before it is
// destroyed.
void K5_LNK_RCL::OnTrashRaised() {
    Debug::Log("- OnTrashRaised()");
    if (!target_trash) return;
    Trash* piece = target_trash.get();
    const ResType& t = types[static_cast<size_t>(piece->type)];
    const ResidueDef& def = t.residues[static_cast<size_t>(piece->ri)];
    GameObject* copy = def.prefab ? engine::ObjectTemplates::Instantiate(*def.prefab) : nullptr;
    if (!copy) {
        Debug::LogError(" - Missing " + def.name);
        return;
    }
    copy->transform()->localScale = Vector3::one();
    const char* card = GetAchievementCardByTypeTrash(t.name);
    trashTypeIdCard = card ? card : "";
    trashNameSelected = def.nameTrash;
    // Measured while the copy is at scale one, because the collider below takes its centre and
    // radius in local units that grow with the copy.
    const Sphere bs = ComputeBS(copy);
    auto* voice = copy->AddComponent<engine::AudioSource>();
    voice->clip = vfs.Get<engine::AudioClip>("Sounds/" + LangName() + "/" + def.audio_name);
    auto* raised = copy->AddComponent<Trash2D>();
    raised->type = piece->type;
    engine::Destroy(piece->gameObject());
    // tr_2d takes over as the touch block further down in this same call, so no touch can slip in
    // between.
    target_trash = nullptr;
    if (transparent_plane) transparent_plane->SetActive(true);
    if (container_parent) copy->transform()->SetParent(container_parent->transform());
    if (trash_up) copy->transform()->SetPosition(trash_up->transform()->position());
    // Dividing by the radius brings large and small residues to the same size: a radius of 0.5
    // gives a scale of twice r2d_size, a radius of 2 gives half of it. A zero radius counts as 1
    // to avoid dividing by zero.
    copy->transform()->localScale = Vector3::one() * (r2d_size / (bs.radius > 0.0f ? bs.radius : 1.0f));
    // A local position, so it is read only after the parent and the world position have been set.
    raised->src_pos = copy->transform()->localPosition;
    raised->par = this;
    raised->cam = cam;
    if (container_parent) raised->cset = container_parent->GetComponent<ContainerSet>();
    auto* sphere = copy->AddComponent<engine::SphereCollider>();
    sphere->isTrigger = true;
    sphere->center = bs.center;
    sphere->radius = bs.radius > 0.0f ? bs.radius : 1.0f;
    auto* body = copy->GetComponent<engine::Rigidbody>();
    // A template may already carry a body; either way it ends up kinematic and without gravity, so
    // that physics does not pull the piece away.
    if (!body) body = copy->AddComponent<engine::Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    tr_2d = raised;
    if (arp) engine::Destroy(arp.get());
    // One holder for all arrows lets them be removed with a single Destroy, and as a child of the
    // camera object it moves with the view.
    GameObject* holder = GameObject::Create("Arrows", main ? main->transform() : nullptr);
    arp = holder;
    if (arrowPrefab) {
        for (const auto& c : cons) {
            if (!c) continue;
            GameObject* arrow = engine::ObjectTemplates::Instantiate(*arrowPrefab);
            if (!arrow) continue;
            // The container's Start may not have run yet; without this its arrow_target could
            // still be empty and the arrow would point at the container's origin.
            c->FindParts();
            engine::Transform* to = c->arrow_target ? c->arrow_target.get() : c->transform();
            if (auto* a = arrow->GetComponent<Arrow25D>())
                a->SetPoints(copy->transform()->position(), to->position(), 0.35f, nullptr);
            // Attached after SetPoints, which works in world positions.
            arrow->transform()->SetParent(holder->transform());
        }
    }
    raised->arrows_go = holder;
    if (comp) comp->paused_avoid = true;
}

// Clears the raised piece and its arrows at once, which lets the player touch the next piece while
// the coroutine is still playing sounds.
void K5_LNK_RCL::OnCorrectContainer() {
    if (tr_2d) tr_2d->Kill();
    tr_2d = nullptr;
    if (arp) engine::Destroy(arp.get());
    arp = nullptr;
    if (transparent_plane) transparent_plane->SetActive(false);
    if (comp) comp->paused_avoid = false;
    hl_active = true;
    StartCoroutine(CorrectContainer());
}

void K5_LNK_RCL::PlayCongratsSound() {
    ActivityManager* host = ActivityManager::instance;
    if (!host) return;
    host->NextCongrat();
    // Read after NextCongrat, so that voice and text both come from the clip the host holds at
    // that point.
    const engine::AudioClipPtr clip = host->audioCompanion ? host->audioCompanion->clip : nullptr;
    if (clip)
        if (CompanionVoice* voice = Voice()) voice->Say(clip);
    Banner(DataManager::GetTextCompanion(clip ? clip->name : ""), 1, Length(clip) + 1.0f);
}

engine::Routine K5_LNK_RCL::CorrectContainer() {
    ActivityManager* host = ActivityManager::instance;
    if (host) {
        if (host->bar) host->bar->Increase();
        if (handHint) handHint->HideHand();
        // Scored before the first wait, because the next raised piece overwrites the card and the
        // name.
        host->SetOptionInCard(true, trashTypeIdCard, trashNameSelected, false);
        host->AddAttempt(trashTypeIdCard, trashNameSelected, true);
    }
    --remainingResidues;
    engine::AudioClipPtr clip = correct_sound ? correct_sound->clip : nullptr;
    if (correct_sound && clip) correct_sound->Play();
    co_await engine::Wait::Seconds(Length(clip));
    PlayCongratsSound();
    co_await engine::Wait::Seconds(2.0f);
    // The count was lowered before the waits, so this ends the coroutine for every piece but the
    // last of the level.
    if (remainingResidues > 0) co_return;
    ++numLv;
    if (backgroundSounds) backgroundSounds->SetActive(false);
    if (lightIsland) lightIsland->SetActive(false);
    // With four levels, numLv reaches 4 after the last one, and the closing message and finish
    // view take the place of another SetLevel. The island light comes back for that ending while
    // the background sounds stay off.
    if (numLv == static_cast<int>(levels.size())) {
        if (lightIsland) lightIsland->SetActive(true);
        co_await PlayCleanedBeach();
        if (ActivityManager::instance) ActivityManager::instance->DisplayFinishView();
        co_return;
    }
    // Nothing waits between switching these off and on again, so the pair restarts within one step
    // just before the new level is generated.
    if (backgroundSounds) backgroundSounds->SetActive(true);
    if (lightIsland) lightIsland->SetActive(true);
    SetLevel(numLv);
}

// One key selects both the voice and the text, so they match. It returns when the clip ends,
// though the banner stays a second longer.
engine::Routine K5_LNK_RCL::EnvironmentMessage() {
    const std::string& key = idSoundsProEnvironment[engine::Random::Range(0, 2)];
    const engine::AudioClipPtr clip = vfs.Get<engine::AudioClip>(key);
    Banner(DataManager::GetTextActivities(key), 0, Length(clip) + 1.0f);
    if (clip)
        if (CompanionVoice* voice = Voice()) voice->Say(clip);
    co_await engine::Wait::Seconds(Length(clip));
}

// Records the mistake but leaves remainingResidues alone, so a wrong drop never brings the level
// closer to its end.
engine::Routine K5_LNK_RCL::IncorrectContainer() {
    if (ActivityManager* host = ActivityManager::instance) {
        host->SetOptionInCard(false, trashTypeIdCard, trashNameSelected, false);
        host->AddAttempt(trashTypeIdCard, trashNameSelected, false);
    }
    engine::AudioClipPtr clip = incorrect_sound ? incorrect_sound->clip : nullptr;
    if (incorrect_sound && clip) incorrect_sound->Play();
    co_await engine::Wait::Seconds(Length(clip));
    const int before = timesIncorrect++;
    // The value before the increment is tested: the first mistake sees 0 and stops here, the
    // second sees 1 and goes on to the message. A mistake made during the message sees 2 and stops
    // as well.
    if (before != 1) co_return;
    co_await EnvironmentMessage();
    // Starts the pair again, so the message comes at every second mistake. Correct drops in
    // between do not reset the count, but a new level does.
    timesIncorrect = 0;
}

}  // namespace vandoria
