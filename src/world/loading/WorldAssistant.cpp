/*
 * Builds land objects from land records. CreateLandMapFromList runs the record's tile lists one
 * after another through BuildTiles, which goes from a tile's type to a catalogue entry, from there
 * to a template, and then copies and places it; a callback per list adds what that kind needs. The
 * finished land is moved into the world container and counted, and the count reaching the expected
 * number raises worldCreated, which World's navigation routine waits for. The catalogues and
 * templates come from HandlerResources and have to be loaded before a land is built.
 */
#include "world/loading/WorldAssistant.h"

#include "engine/assets/ObjectTemplates.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Transform.h"

#include "world/climate/WorldNightSounds.h"
#include "world/effectors/TileBallGravity.h"
#include "world/effectors/TileJumper.h"
#include "world/effectors/TileTeleporter.h"
#include "world/effectors/TileTransporterCircle.h"
#include "world/lands/Land.h"
#include "world/loading/HandlerResources.h"
#include "world/loading/World.h"
#include "world/loading/WorldCreator.h"
#include "world/manager/WorldManager.h"
#include "world/portals/TilePortals.h"
#include "world/tiles/TileKinds.h"

namespace vandoria {

ENGINE_COPYABLE(WorldAssistant);
ENGINE_COPYABLE(WorldCreator);

using engine::Debug;
using engine::GameObject;
using namespace WorldObjects;

namespace {

// A component on the tile's own object wins over one on its children; the result is null when
// neither has it.
template <class T>
T* OnTile(GameObject* c) {
    if (T* t = c->GetComponent<T>()) return t;
    return c->GetComponentInChildren<T>(true);
}

// Returns a pointer into the caller's list, so it is good only while that list is unchanged. With
// duplicate ids the earliest record is used.
template <class List>
const auto* FirstWithId(const List& list, const std::string& id) {
    for (const auto& r : list)
        if (r.id == id) return &r;
    // The cast gives this return the same type as the one above, which the deduced return type
    // requires.
    return static_cast<const typename List::value_type*>(nullptr);
}

// Makes and places the tiles of one list; `extra` runs after each is placed.
template <class Record, class Extra>
void BuildTiles(const std::vector<Record>& records, const std::vector<TileBarSelector>* catalogue,
                const HandlerResources::Templates* templates, GameObject* land, Extra&& extra) {
    if (records.empty()) return;
    for (const Record& rec : records) {
        // The record's type selects the catalogue entry, and the entry's namePrefab selects the
        // template. A type without an entry, or a catalogue that is not loaded, drops the tile
        // without a log line, while a missing template or a failed copy is logged and the loop
        // goes on with the next record.
        const TileBarSelector* entry = catalogue ? FindTileOption(*catalogue, rec.type) : nullptr;
        if (!entry) continue;
        engine::ObjectTemplatePtr t =
            templates ? WorldAssistant::GetPrefabTile(*templates, entry->namePrefab) : nullptr;
        if (!t) {
            Debug::LogError("<land> - No template " + entry->namePrefab + " for the tile " + rec.id + " of type " +
                            rec.type);
            continue;
        }
        GameObject* c = engine::ObjectTemplates::Instantiate(*t);
        if (!c) {
            Debug::LogError("<land> - No copy of " + entry->namePrefab + " for the tile " + rec.id + " of type " +
                            rec.type);
            continue;
        }
        // Runs before the callback, so `extra` sees a tile that already has its name, parent and
        // position.
        WorldAssistant::SetTileInfo(c, rec, land);
        extra(c, rec, *entry);
    }
}

}  // namespace

void WorldAssistant::Awake() {
    // The catalogues are static and shared, so a later assistant reuses what an earlier one
    // loaded.
    if (!HandlerResources::tiles) LoadTilesOptionsIndex();
    creator = engine::FindObjectOfType<WorldCreator>();
}

void WorldAssistant::LoadTilesOptionsIndex() {
    HandlerResources::LoadCatalogues(PATH_TILES_OPTIONS, PATH_TILES_OPTIONS_DECORATIONS);
}

// Compares names one by one and returns the first match, skipping empty entries; null means no
// template has that name.
engine::ObjectTemplatePtr WorldAssistant::GetPrefabTile(const std::vector<engine::ObjectTemplatePtr>& list,
                                                        const std::string& id) {
    for (const auto& t : list)
        if (t && t->name == id) return t;
    return nullptr;
}

void WorldAssistant::SetTileInfo(GameObject* c, const TileJSON& tl, GameObject* parent) {
    c->name = tl.id;
    c->transform()->localScale = engine::Vector3(tl.scale, tl.scale, tl.scale);
    // Position is set after parenting, in world space, while CreateLandMapFromList has not yet
    // moved the land. The later move carries the tiles along, so file positions act as offsets
    // within the land: a tile at x 2 on an unrotated land with cX 32 ends up at x 34. Moving the
    // land before its tiles are placed would break this.
    c->transform()->SetParent(parent->transform(), true);
    c->transform()->SetPosition(tl.pos.ToVector3());
    c->transform()->SetLocalEulerAngles(tl.rot.ToVector3());
}

void WorldAssistant::AddTreeSound(GameObject* obj) {
    auto* sounds = obj->AddComponent<WorldNightSounds>();
    // The clips are read by position, first day and then night; a shorter list leaves the clip
    // null.
    sounds->dayClip = audioClipsTree.size() > 0 ? audioClipsTree[0] : nullptr;
    sounds->nightClip = audioClipsTree.size() > 1 ? audioClipsTree[1] : nullptr;
    sounds->playOnAwake = true;
    auto* src = obj->AddComponent<engine::AudioSource>();
    src->volume = 0.75f;
    src->loop = true;
    src->spread = 150.0f;
    src->dopplerLevel = 0.0f;
    src->reverbZoneMix = 0.0f;
    // Fully positional sound with a linear falloff that ends 7 units from the tree, so a tree is
    // heard only nearby.
    src->spatialBlend = 1.0f;
    src->rolloffMode = engine::AudioRolloffMode::Linear;
    src->minDistance = 0.0f;
    src->maxDistance = 7.0f;
    src->playOnAwake = true;
    src->clip = sounds->dayClip;
    src->Play();
}

// Looks up the tile's id in the land's saved-material records and leaves the tile untouched when
// there is none. The record's nmt is matched against the names in `materials`, and the renderer is
// searched for upwards from the tile first, then among its children.
void WorldAssistant::ApplySavedMaterial(GameObject* c, const LandMapJSON& landmap, const std::string& id) {
    const auto* record = FirstWithId(landmap.tilesObjSaveMat, id);
    if (!record) return;
    engine::MaterialPtr material;
    for (const auto& m : materials)
        if (m && m->name == record->nmt) {
            material = m;
            break;
        }
    engine::Renderer* r = c->GetComponentInParent<engine::Renderer>();
    if (!r) r = c->GetComponentInChildren<engine::Renderer>(true);
    if (!r) return;
    // Only the first material slot is replaced; further slots keep what the template gave them.
    if (r->sharedMaterials.empty())
        r->sharedMaterials.push_back(material);
    else
        r->sharedMaterials.front() = material;
}

GameObject* WorldAssistant::CreateLandMapFromList(const LandMapJSON& landmap, int numLands) {
    // Reset here because the tree loop below counts it down; without this, later lands would get
    // no tree sounds.
    numTree = TREES_WITH_SOUND;
    WorldManager* wm = WorldManager::instance;
    GameObject* land = GameObject::Create(landmap.id);
    auto* landComponent = land->AddComponent<Land>();
    landComponent->id = landmap.id;
    landComponent->enabledByDefault = landmap.enbd == 1;
    if (wm) wm->landsInWorld.emplace_back(landComponent);

    HandlerResources* res = HandlerResources::instance;
    const TilesOptions* tiles = HandlerResources::tiles ? &*HandlerResources::tiles : nullptr;
    const TilesOptionsDecoration* deco =
        HandlerResources::tilesDecoration ? &*HandlerResources::tilesDecoration : nullptr;
    // Gives null when there is no HandlerResources; BuildTiles then reports its tiles as having no
    // template.
    auto list = [&](const char* kind) { return res ? res->TemplatesOf(kind) : nullptr; };
    auto none = [](GameObject*, const auto&, const TileBarSelector&) {};
    auto savedMaterial = [&](GameObject* c, const auto& rec, const TileBarSelector&) {
        ApplySavedMaterial(c, landmap, rec.id);
    };

    BuildTiles(landmap.tilesStaircase, tiles ? &tiles->staircase : nullptr, list("staircase"), land, none);
    BuildTiles(landmap.tilesBasic, tiles ? &tiles->basic : nullptr, list("basic"), land,
               [](GameObject* c, const TileBasicJSON& rec, const TileBarSelector&) {
                   if (auto* t = c->GetComponent<TileBasic>()) t->notCoinInThisTile = rec.coin;
               });
    BuildTiles(landmap.tilesCorner, tiles ? &tiles->corner : nullptr, list("corner"), land, none);
    BuildTiles(landmap.tilesBridge, tiles ? &tiles->bridge : nullptr, list("bridge"), land, none);

    std::vector<GameObject*> trees;
    BuildTiles(landmap.tilesEarth, tiles ? &tiles->earth : nullptr, list("earth"), land,
               [&](GameObject* c, const TileEarthJSON&, const TileBarSelector& entry) {
                   for (const auto& tree : TREE_IDS)
                       if (entry.id == tree) trees.push_back(c);
               });
    std::vector<bool> chosen(trees.size(), false);
    size_t given = 0;
    // Draws distinct trees at random, drawing again when a pick repeats. With 5 trees, 3 get a
    // sound; with 2, both do, and `given` reaching 2 ends the loop although numTree is still 1.
    // Without that second condition the loop would never finish on a land with fewer than three
    // trees.
    while (numTree > 0 && given < trees.size()) {
        const int pick = engine::Random::Range(0, static_cast<int>(trees.size()));
        if (chosen[pick]) continue;
        chosen[pick] = true;
        ++given;
        AddTreeSound(trees[pick]);
        --numTree;
    }

    BuildTiles(landmap.tilesPortal, tiles ? &tiles->portal : nullptr, list("portals"), land,
               [](GameObject* c, const TilePortalJSON& rec, const TileBarSelector&) {
                   if (auto* t = c->GetComponent<TilePortals>()) t->siteToGo = rec.stg;
               });
    BuildTiles(landmap.tilesWater, tiles ? &tiles->water : nullptr, list("water"), land,
               [](GameObject* c, const TileWaterJSON& rec, const TileBarSelector&) {
                   // Records with another value leave the sound settings of the template as they
                   // are.
                   if (rec.play != 1) return;
                   if (auto* t = c->GetComponent<TileWater>()) t->playSoundEffect = true;
                   if (auto* src = c->GetComponent<engine::AudioSource>()) src->SetEnabled(true);
               });
    BuildTiles(landmap.tilesVehicle, tiles ? &tiles->vehicle : nullptr, list("vehicle"), land, none);
    BuildTiles(landmap.tilesHouse, tiles ? &tiles->house : nullptr, list("house"), land, none);
    BuildTiles(landmap.tilesEffector, tiles ? &tiles->effector : nullptr, list("effector"), land,
               [&](GameObject* c, const TileEffectorJSON& rec, const TileBarSelector&) {
                   // An effector's settings live in separate lists of the land record, joined to
                   // the tile by id. Each list is tried on its own, and a match has no effect when
                   // the tile lacks the matching component.
                   if (const auto* r = FirstWithId(landmap.tilesTrasCircle, rec.id))
                       if (auto* t = OnTile<TileTransporterCircle>(c)) t->destiny = r->des.ToVector3();
                   if (const auto* r = FirstWithId(landmap.tilesJumpers, rec.id))
                       if (auto* t = OnTile<TileJumper>(c)) {
                           t->jumpTarget = r->tgt.ToVector3();
                           t->freeJump = r->frj;
                       }
                   // Goes through all matches, so with duplicate ids the last one sets ID and
                   // destinationID, unlike the first-match lookups above. coreTransporter is only
                   // ever raised here, never cleared.
                   for (const auto& r : landmap.tilesTeleporter) {
                       if (r.id != rec.id) continue;
                       if (auto* t = OnTile<TileTeleporter>(c)) {
                           t->ID = r.idT;
                           t->destinationID = r.des;
                           if (r.core == 1) t->coreTransporter = true;
                       }
                   }
                   ApplySavedMaterial(c, landmap, rec.id);
               });
    BuildTiles(landmap.tilesDecoLin, deco ? &deco->lingustic : nullptr, list("linguistic"), land, savedMaterial);
    BuildTiles(landmap.tilesDecoLog, deco ? &deco->logical : nullptr, list("logical"), land, savedMaterial);
    BuildTiles(landmap.tilesDecoKin, deco ? &deco->kinesthetic : nullptr, list("kinesthetic"), land,
               [&](GameObject* c, const TileJSON& rec, const TileBarSelector& entry) {
                   // On land "L8", tiles whose catalogue id contains "LKB" go to layer 0 together
                   // with their first child; other children keep their layer.
                   if (landmap.id == "L8" && entry.id.find("LKB") != std::string::npos) {
                       Debug::LogWarning("<> Hey 1");
                       c->layer = 0;
                       if (c->transform()->childCount() > 0) c->transform()->GetChild(0)->gameObject()->layer = 0;
                   }
                   if (const auto* r = FirstWithId(landmap.tilesBallGravity, rec.id)) {
                       if (auto* ball = OnTile<TileBallGravity>(c))
                           ball->gravity = r->gravity;
                       else
                           Debug::LogError("Not have TileBallGravity " + rec.id);
                   }
                   ApplySavedMaterial(c, landmap, rec.id);
               });
    BuildTiles(landmap.tilesDecoMus, deco ? &deco->musical : nullptr, list("musical"), land, savedMaterial);
    BuildTiles(landmap.tilesDecoNat, deco ? &deco->naturalist : nullptr, list("naturalist"), land, savedMaterial);
    BuildTiles(landmap.tilesDecoVis, deco ? &deco->visual : nullptr, list("visual"), land, savedMaterial);
    BuildTiles(landmap.tilesDecoIntra, deco ? &deco->intrapersonal : nullptr, list("intrapersonal"), land,
               savedMaterial);
    BuildTiles(landmap.tilesDecoInter, deco ? &deco->interpersonal : nullptr, list("interpersonal"), land,
               savedMaterial);

    // CreateWorldAssigned sets the container beforehand. Otherwise the scene's World object is
    // adopted and renamed to the loaded world's id, and it is kept for the lands that follow.
    if (!worldObject) {
        if (World::_instance) {
            worldObject = World::_instance->gameObject();
            worldObject->name = World::_instance->worldData.id;
        }
    }
    if (!worldObject) {
        Debug::LogError("<world> - World Container object not create.");
        return nullptr;
    }
    land->transform()->SetParent(worldObject->transform(), false);
    // The file's cX and cY are ground coordinates: cY goes to z, and the height is 0. SetPosition
    // is in world space, so it overrides the offset kept by the parenting above.
    land->transform()->SetPosition(
        engine::Vector3(static_cast<float>(landmap.cord.cX), 0.0f, static_cast<float>(landmap.cord.cY)));
    if (landmap.cord.rY != 0)
        land->transform()->SetRotation(engine::Quaternion::Euler(0.0f, static_cast<float>(landmap.cord.rY), 0.0f));
    ++landsReady;
    // Reached only by lands that got a container. With numLands 4, the fourth finished land raises
    // worldCreated, so landsReady has to start from 0, as World::CreateLandsInWorld sees to.
    if (landsReady == numLands) {
        Debug::LogWarning("<world> - World Created -> " + std::to_string(landsReady) + " = " +
                          std::to_string(numLands));
        if (wm) wm->worldCreated = true;
    }
    return land;
}

// Needs the creator found in Awake and does nothing without it. It stores the world and its name
// for CreateWorldAssigned, so it has to be called first.
void WorldAssistant::LoadWorldData() {
    if (!creator) return;
    World* w = GetComponent<World>();
    if (!w) w = gameObject()->AddComponent<World>();
    world = w;
    Debug::Log("<world> = LoadWorldData " + creator->idWorld);
    nameWorldObject = creator->idWorld;
    w->LoadWorldFile(creator->idWorld);
}

void WorldAssistant::CreateWorldAssigned() {
    // Set before any land is built, so that CreateLandMapFromList uses this object and not the
    // scene's World object.
    worldObject = GameObject::Create(nameWorldObject);
    if (world) world->CreateLandsInWorld();
}

}  // namespace vandoria
