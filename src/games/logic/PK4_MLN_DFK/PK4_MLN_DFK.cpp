/*
 * Runs a cooking game: plates in a ring carry portions, the player drags the requested ones to the
 * table, and a completed request moves into the bowl. StartRoutine loads the kitchen and plates
 * and starts the spoken intro, which ends in SetNewLevel; SetNewOption then poses one request at a
 * time. A drag passes through OnGrab to EvaluateIngredient, which records it and leads to the next
 * request or to LevelFinish, and NextLevel goes on from there. The routines share state:
 * evaluating bars new grabs, shadowId counts placed portions, and igc counts those still flying to
 * the bowl.
 */
#include "games/logic/PK4_MLN_DFK/PK4_MLN_DFK.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ObjectTemplates.h"
#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

#include "activity/bar/ActivityBar.h"
#include "activity/host/ActivityManager.h"
#include "activity/rounds/RoundLocator.h"
#include "companion/avatar/AvatarProfile.h"
#include "core/bundles/ABManager.h"
#include "core/data/DataManager.h"
#include "core/view/ViewManager.h"
#include "ui/banner/UICompanionMessage.h"
#include "util/domains/BoxDomain.h"
#include "util/math/MathUtils.h"
#include "util/orientation/NoGyro.h"
#include "util/scene/SceneUtils.h"
#include "widgets/drag/Drag2Target.h"
#include "widgets/scene/CanvasSticker.h"

namespace vandoria {

ENGINE_COPYABLE(PK4_MLN_DFK);

using engine::GameObject;
using engine::Quaternion;
using engine::Ref;
using engine::Transform;
using engine::Vector3;
namespace Wait = engine::Wait;
using Card = KitchenOption::cards;

namespace {

UICompanionMessage* Banner() {
    return ViewManager::instance ? dynamic_cast<UICompanionMessage*>(ViewManager::instance->bannerCompanion.get())
                                 : nullptr;
}

// A missing clip counts as zero seconds, so the waits built on it still end.
float Length(const engine::AudioClipPtr& c) { return c ? c->length : 0.0f; }

// Alpha alone would leave an invisible button that still takes presses, so all three settings
// change together.
void Group(engine::CanvasGroup* g, bool show) {
    if (!g) return;
    g->alpha = show ? 1.0f : 0.0f;
    g->interactable = show;
    g->blocksRaycasts = show;
}

// Back to its origin size, when it is above it (at its origin it has nothing to do).
void Shrink(AnimateScaleUpDown* a) {
    if (a && a->CurrentScale() > a->scaleSizeOrigin) a->SetAnimToOrigin();
}

}  // namespace

PK4_MLN_DFK::PK4_MLN_DFK() {
    // The counts of each level add up to 16 portions, which is the number of plates LayOut needs
    // to place them all. No count exceeds five, the largest arrangement of marks below.
    levels.push_back({{Option(I_LETTUCE, 3, Card::UAC_RCAM), Option(I_TOMATO, 3, Card::UAC_RCAM),
                       Option(I_AVOCADO, 2, Card::UAC_RCAM), Option(I_OLIVE, 5, Card::UAC_RCAM),
                       Option(I_OIL, 1, Card::UAC_RCAM), Option(I_VINEGAR, U_SPOONFUL, 2, Card::UAC_RCAM)},
                      "level1"});
    levels.push_back({{Option(I_FLOUR, U_CUP, 4, Card::UAC_RMS), Option(I_WATER, U_GLASS, 2, Card::UAC_RMS),
                       Option(I_YEAST, U_SPOONFUL, 1, Card::UAC_RMS), Option(I_EGG, 1, Card::UAC_RMS),
                       Option(I_TOMATO_PASTE, U_SPOONFUL, 5, Card::UAC_RMS),
                       Option(I_CHEESE, U_PORTION, 3, Card::UAC_RMS)},
                      "level2"});
    // Row n-1 holds the places for n portions. SetNewOption multiplies each value by half the
    // table size, so 0.5 on a table of size 2 puts a mark 0.5 from the centre.
    tableArrangement = {{
        {{0.0f, 0.0f}},
        {{0.5f, 0.0f}, {-0.5f, 0.0f}},
        {{0.5f, 0.0f}, {0.0f, 0.0f}, {-0.5f, 0.0f}},
        {{0.5f, -0.5f}, {-0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}},
        {{0.5f, -0.5f}, {-0.5f, -0.5f}, {0.0f, 0.0f}, {0.5f, 0.5f}, {-0.5f, 0.5f}},
    }};
}

// Builds the key for both the name's text and its sound. A counted ingredient takes an "s" from
// two upwards; with a unit the name stays as it is, because the plural goes to the unit.
std::string PK4_MLN_DFK::GetFinalIDIngredient(const Option& o) {
    return o.type + (o.unit.empty() && o.count > 1 ? "s" : "");
}

// A key as well, not text to show: a unit "x" gives "x_of" for one and "x_ofs" for more.
std::string PK4_MLN_DFK::GetFinalIDUnit(const Option& o) { return o.unit + (o.count > 1 ? "_ofs" : "_of"); }

// The prefab shows a single portion, so its name ends in "_of" whatever the count is.
std::string PK4_MLN_DFK::PrefabName(const Option& o) {
    return "Ingredients/Prefabs/" + o.type + (HaveUnit(o) ? "_" + o.unit + "_of" : "");
}

// The second value is the number of lines that SetMsgBar sizes the text box for: two when a unit
// is named, otherwise one. Arabic puts the name first and the number last.
std::pair<std::string, int> PK4_MLN_DFK::RequestText(const Option& o, bool arabic) {
    const std::string n = std::to_string(o.count);
    const std::string name = DataManager::GetTextNameCharacter(GetFinalIDIngredient(o));
    if (!HaveUnit(o)) return {arabic ? name + " " + n : n + " " + name, 1};
    const std::string unit = DataManager::GetTextActivities(GetFinalIDUnit(o));
    return {arabic ? name + " " + unit + " " + n : n + " " + unit + " " + name, 2};
}

// Returns for each plate the index of its option, or -1 for an empty plate. Counts of 2 and 1 on
// five plates give 0, 0, 1, -1, -1 before the swaps. The portions should not outnumber the plates,
// since the index wraps and later portions then replace earlier ones.
std::vector<int> PK4_MLN_DFK::LayOut(const std::vector<Option>& options, int count) {
    std::vector<int> slots(static_cast<size_t>(std::max(0, count)), -1);
    if (slots.empty()) return slots;
    int running = 0;
    for (size_t k = 0; k < options.size(); ++k)
        for (int c = 0; c < options[k].count; ++c) slots[static_cast<size_t>(running++ % count)] = static_cast<int>(k);
    // Random swaps mix the plates and the empty places. They move entries without adding or losing
    // any, so the number of portions per option stays right.
    for (int s = 0; s < count; ++s) {
        const int a = engine::Random::Range(0, count), b = engine::Random::Range(0, count);
        std::swap(slots[static_cast<size_t>(a)], slots[static_cast<size_t>(b)]);
    }
    return slots;
}

engine::AudioClipPtr PK4_MLN_DFK::Clip(const std::string& name) { return vfs.Get<engine::AudioClip>(name); }

// Replaces whatever audioSource was playing and returns the clip's length for the caller to wait
// on. The length is returned even without an audio source, so the pace of the game stays the same.
float PK4_MLN_DFK::Say(const engine::AudioClipPtr& clip) {
    if (!audioSource) return Length(clip);
    audioSource->clip = clip;
    if (clip) audioSource->Play();
    return Length(clip);
}

engine::AudioClipPtr PK4_MLN_DFK::NumberAudio(int n) { return Clip(std::to_string(n)); }

void PK4_MLN_DFK::Start() {
    LearningActivity::Start();
    if (UICompanionMessage* b = Banner()) b->SetBannerWhite();
    StartCoroutine(StartRoutine());
}

void PK4_MLN_DFK::SetCompanionChef() { AvatarProfile::WearAccessory(companionAvatar.get(), CHEF_HAT); }

engine::Routine PK4_MLN_DFK::StartRoutine() {
    const std::string lang = RoundLocator::Lang();
    // The locations must be complete before the first Clip call below. Bundles and plain folders
    // are laid out differently, hence the two lists.
    vfs = VFS();
    if (ABManager::instance) {
        vfs.useAB = true;
        vfs.AddLocation("/" + lang + "/");
        vfs.AddLocation("/");
    } else {
        vfs.AddLocation("AssetBundle/Numbers/Sounds/" + lang + "/");
        vfs.AddLocation("AssetBundle/Kitchen/");
        vfs.AddLocation("AssetBundle/Companion/Instructions/" + lang + "/");
        vfs.AddLocation("AssetBundle/Kitchen/Instructions/Sounds/" + lang + "/");
    }
    SetCompanionChef();

    int rounds = 0;
    for (Level& l : levels) {
        // The bar counts requests and not portions: six in each of two levels, so 12.
        // EvaluateIngredient raises it once per completed request.
        rounds += static_cast<int>(l.options.size());
        ActivityManager::DisorderOptions(l.options);
    }
    const std::string sounds = "Ingredients/Sounds/" + lang + "/";
    for (Level& l : levels)
        for (Option& o : l.options) {
            // Clips and prefab are stored in the option itself, so the copies made later for the
            // portions and for currentOption carry them along.
            o.clip_single = Clip(sounds + o.type);
            o.prefab = vfs.Get<engine::ObjectTemplate>(PrefabName(o));
            o.clip = Clip(sounds + GetFinalIDIngredient(o));
            if (HaveUnit(o)) o.clip_unit = Clip(sounds + GetFinalIDUnit(o));
        }
    if (!oneES) oneES = Clip("oneES");
    // This also sets wB and hB, from which SetMsgBar works out its sizes.
    ResizeUIElements();
    ShowButtonAndCheckmark(false);

    ActivityManager* host = ActivityManager::instance;
    if (host) {
        if (host->bar) host->bar->SetInfo(rounds, false);
        ActivityManager::activityIntelligence = "MAT";
        host->LoadInfoIntelligenceSimulate(CODE, true);
        host->InitAttemps(CODE, false);
        host->PrepareCongratsCompanion();
    }

    // The kitchen, its named parts, and the view turned by the "Gyro" object.
    if (auto t = vfs.Get<engine::ObjectTemplate>("KitchenEnv")) kitchen = engine::ObjectTemplates::Instantiate(*t);
    if (!kitchen) {
        engine::Debug::LogError("<PK4_MLN_DFK> no kitchen");
        co_return;
    }
    Transform* k = kitchen->transform();
    tableTarget = SceneUtils::GetObject(k, "TableTarget");
    ingredientTarget = SceneUtils::GetObject(k, "IngredientTarget");
    bowlTarget = SceneUtils::GetObject(k, "BowlTarget");
    gyro = SceneUtils::GetObject(k, "Gyro");
    if (Transform* d = SceneUtils::GetObject(k, "BowlDomain")) {
        bowlDomain = d->gameObject()->GetComponent<Domain>();
        // A kitchen without a ready Domain gets a box of half the part's world scale. If the part
        // is missing as well, portions go to bowlTarget instead.
        if (!bowlDomain) {
            auto* box = d->gameObject()->AddComponent<BoxDomain>();
            box->size = d->lossyScale() * 0.5f;
            bowlDomain = box;
        }
    }
    if (Transform* p = SceneUtils::GetObject(k, "BowlTaraa"))
        bowlTaraa = p->gameObject()->GetComponent<engine::ParticleSystem>();
    // Later steps use these four without testing them, so the routine stops here, before any plate
    // is laid or the intro is spoken.
    if (!tableTarget || !ingredientTarget || !bowlTarget || !gyro) {
        engine::Debug::LogError("<PK4_MLN_DFK> the kitchen lacks its targets");
        co_return;
    }
    orientation = gyro->gameObject()->GetComponent<OrientationMan>();
    if (!orientation) orientation = gyro->gameObject()->AddComponent<OrientationMan>();
    if (engine::Camera* cam = engine::Camera::main()) {
        // The camera sits exactly on the gyro object, so turning that object turns the view.
        cam->transform()->SetParent(gyro.get(), false);
        cam->transform()->localPosition = Vector3::zero();
        cam->transform()->localRotation = Quaternion::identity();
    }
    if (arrow) arrow->camera = gyro;
    orientation->uiHintVR = uiHintVR;
    if (!doneHintVR && uiHintVR && UIHintVR::enabledVR) {
        uiHintVR->Show();
        doneHintVR = true;
    }

    auto plate = vfs.Get<engine::ObjectTemplate>("plate");
    plates.clear();
    for (int j = 0; j < plateCount; ++j) {
        // Spreads the plates evenly over a full circle. With eight plates, plate 2 would stand at
        // 2 * 360 / 8 = 90 degrees, which is circleCenter moved by circleRadius along z.
        const float a = static_cast<float>(j) * 2.0f * engine::Mathf::PI / static_cast<float>(plateCount);
        // Without a template an empty object still marks the place, because SetNewLevel takes a
        // position from each plate by index.
        GameObject* p = plate ? engine::ObjectTemplates::Instantiate(*plate) : GameObject::Create("plate");
        p->transform()->SetPosition(circleCenter + Vector3(circleRadius * std::cos(a), 0.0f, circleRadius * std::sin(a)));
        plates.emplace_back(p);
    }
    // SetNewLevel writes to this list by plate number, so it needs one entry per plate before the
    // intro ends.
    currentIngredients.assign(static_cast<size_t>(plateCount), nullptr);
    StartCoroutine(DoPlayHelpMePrepareFood());
    if (host) host->PlayTimer();
}

// Speaks two instructions in turn, each followed by half a second of silence. It ends in
// SetNewLevel, so running it again also lays out the current level anew.
engine::Routine PK4_MLN_DFK::DoPlayHelpMePrepareFood() {
    UICompanionMessage* b = Banner();
    engine::AudioClipPtr intro = Clip(INTRO);
    Say(intro);
    if (b) {
        b->SetDobleLineSize(DataManager::GetTextActivities(INTRO));
        b->ShowMessage(0.0f);
    }
    co_await Wait::Seconds(Length(intro) + 0.5f);
    engine::AudioClipPtr place = Clip(PLACE);
    Say(place);
    if (b) {
        b->SetDobleLineSize(DataManager::GetTextActivities(PLACE));
        b->ShowMessage(Length(place));
    }
    co_await Wait::Seconds(Length(place) + 0.5f);
    SetNewLevel();
}

void PK4_MLN_DFK::PlayHelpMePrepareFood() { StartCoroutine(DoPlayHelpMePrepareFood()); }

void PK4_MLN_DFK::SetNewLevel() {
    ActivityManager* host = ActivityManager::instance;
    // The end of the game is read from the bar; the test on level below keeps currentLevel from
    // being asked for a level past the last.
    if (host && host->bar && host->bar->Finish()) {
        engine::Debug::Log("FINISH ACTIVITY SetNewLevel");
        host->DisplayFinishView();
        return;
    }
    if (level >= static_cast<int>(levels.size())) return;
    // LevelFinish switches this off for its scripted turn, so it has to come back on here.
    if (orientation) orientation->SetEnabled(true);
    // The list still holds the portions that went into the bowl, so this empties the bowl as well
    // as the plates.
    for (auto& o : currentIngredients)
        if (o) engine::Destroy(o.get());
    const std::vector<Option>& options = currentLevel().options;
    const std::vector<int> slots = LayOut(options, plateCount);
    for (int j = 0; j < plateCount; ++j) {
        const int k = slots[static_cast<size_t>(j)];
        currentIngredients[static_cast<size_t>(j)] = nullptr;
        if (k < 0) continue;
        const Option& o = options[static_cast<size_t>(k)];
        engine::Debug::Log(" - " + o.type + " " + (o.clip ? o.clip->name : "") + " " +
                           (o.clip_single ? o.clip_single->name : ""));
        GameObject* ob = o.prefab ? engine::ObjectTemplates::Instantiate(*o.prefab) : GameObject::Create(o.type);
        auto* drag = ob->AddComponent<Drag2Target>();
        // The table rides below the view: a short pop and range keep a grab from landing at once.
        drag->grabPopOffset = DRAG_POP;
        drag->range = DRAG_RANGE;
        auto* ing = ob->AddComponent<Ingredient>();
        // The portion keeps its own copy of the option, so it stays valid when the game moves on
        // to another request.
        ing->option = o;
        ing->plate = plates[static_cast<size_t>(j)]->transform();
        Ref<Ingredient> self(ing);
        Ref<PK4_MLN_DFK> game(this);
        // OnGrab may refuse the drag, which is how portions stay put while another one is judged.
        drag->onTargetGrab = [game, self] { return game && self && game->OnGrab(self.get()); };
        drag->target = tableTarget->gameObject();
        drag->onTargetReach = [game, self] {
            engine::Debug::Log("In Table - onTargetReach");
            // The routine runs on the game and not on the portion, since it goes on to count, fill
            // the bowl and start the next request.
            if (game && self) game->StartCoroutine(game->EvaluateIngredient(self));
        };
        ob->transform()->SetPosition(plates[static_cast<size_t>(j)]->transform()->position());
        // The portion first faces the viewer and is then turned by up to 70 degrees either way, so
        // equal portions do not look alike.
        ob->transform()->LookAt(gyro->position());
        ob->transform()->SetRotation(ob->transform()->rotation() *
                                     Quaternion::AngleAxis(engine::Random::Range(-70.0f, 70.0f), Vector3::up()));
        currentIngredients[static_cast<size_t>(j)] = ob;
    }
    indexOpt = 0;
    SetNewOption();
}

// Poses the request at indexOpt: new marks on the table, the text in the bar and the spoken words.
// It must run after LayOut has filled the plates for this level.
void PK4_MLN_DFK::SetNewOption() {
    const std::vector<Option>& options = currentLevel().options;
    if (indexOpt >= static_cast<int>(options.size())) return;
    currentOption = options[static_cast<size_t>(indexOpt)];
    numIng = currentOption.count;
    for (auto& t : targets)
        if (t) engine::Destroy(t.get());
    targets.clear();
    auto shadow = vfs.Get<engine::ObjectTemplate>("CircleShadow");
    // A count above five would use the row of five and get just five marks; a count of zero picks
    // the first row, but the loop then makes none.
    const auto& marks = tableArrangement[static_cast<size_t>(std::clamp(numIng, 1, 5) - 1)];
    for (int i = 0; i < numIng && i < static_cast<int>(marks.size()); ++i) {
        GameObject* m = shadow ? engine::ObjectTemplates::Instantiate(*shadow) : GameObject::Create("CircleShadow");
        // Moving the mark under the table keeps its world pose and so changes its local rotation.
        // The saved value is put back to lay it flat in the table's own frame, as the template has
        // it.
        const Quaternion own = m->transform()->localRotation;
        m->transform()->SetParent(tableTarget.get(), true);
        m->transform()->localPosition = Vector3(tableSize * marks[static_cast<size_t>(i)].first * 0.5f, 0.0f,
                                                tableSize * marks[static_cast<size_t>(i)].second * 0.5f);
        m->transform()->localRotation = own;
        targets.emplace_back(m);
    }
    objectsTable.assign(static_cast<size_t>(numIng), nullptr);
    shadowId = 0;
    rightIngredient = currentOption.type;
    // The bar pops up for the first request of a level. NextLevel clears the flag so that it does
    // so again.
    if (!displayedBarMsg) {
        displayedBarMsg = true;
        if (bannerMsg) bannerMsg->gameObject()->SetActive(true);
        if (bannerMsgDummy) bannerMsgDummy->gameObject()->SetActive(true);
        if (animBannerMsg) animBannerMsg->SetAnimToTarget();
        StartCoroutine(DisplayArrow());
    }
    const auto [text, lines] = RequestText(currentOption, DataManager::GetSavedLang() == LANGUAGE::AR);
    SetMsgBar(text, lines);
    StartCoroutine(HaveUnit(currentOption) ? DoPlayNumberUnitIngredient() : DoPlayNumberIngredient());
    if (handHint && !handHint->showed) handHint->StartCoroutine(handHint->ShowHandHintDrag(1.0f));
    ActivityManager* host = ActivityManager::instance;
    if (host && host->bar && host->bar->Finish()) {
        engine::Debug::Log("FINISH ACTIVITY");
        host->DisplayFinishView();
    } else {
        engine::Debug::Log("CONTINUE");
        // From here on indexOpt names the request after the one being served. EvaluateIngredient
        // relies on this to see whether the level has another.
        indexOpt += 1;
    }
}

void PK4_MLN_DFK::ResizeUIElements() {
    engine::Debug::Log(">> ResizeUIElements");
    if (!bannerMsg) return;
    auto* area = dynamic_cast<engine::RectTransform*>(bannerMsg->transform()->parent());
    if (!area) return;
    const engine::Rect r = area->rect();
    const bool tablet = ViewManager::instance && ViewManager::instance->IsTablet();
    // On an area 1000 wide the bar is 600 by about 171, or 500 by about 143 on a tablet. It sits 3
    // percent of the area's height below its anchor.
    wB = r.width * (tablet ? 50.0f : 60.0f) / 100.0f;
    hB = wB / 3.5f;
    for (engine::RectTransform* b : {bannerMsg.get(), bannerMsgDummy.get()}) {
        if (!b) continue;
        b->SetSizeDelta(engine::Vector2(wB, hB));
        b->SetAnchoredPosition(engine::Vector2(0.0f, -3.0f * r.height / 100.0f));
    }
    // Sets the present text again so that its box takes the new size.
    SetMsgBar(textMsg ? textMsg->text : std::string(), 1);
}

// Two lines get a larger box than one. Any other typeLine changes the text but leaves the box as
// it was.
void PK4_MLN_DFK::SetMsgBar(const std::string& msg, int typeLine) {
    if (textMsg) textMsg->text = msg;
    if (!textBannerMsg) return;
    if (typeLine == 1) textBannerMsg->SetSizeDelta(engine::Vector2(wB * 0.65f, hB * 0.70f));
    if (typeLine == 2) textBannerMsg->SetSizeDelta(engine::Vector2(wB * 0.70f, hB * 0.85f));
}

// Refuses a grab while a portion is being judged or when all portions of the request are placed.
// Otherwise the name is spoken half a second later, which leaves room for the grab sound.
bool PK4_MLN_DFK::OnGrab(Ingredient* ing) {
    if (evaluating || shadowId >= numIng) return false;
    engine::Debug::Log("Taked - onTargetGrab");
    if (audioSource) {
        audioSource->clip = ing->option.clip_single;
        if (ing->option.clip_single) audioSource->PlayDelayed(0.5f);
    }
    if (audioGrab) audioGrab->Play();
    return true;
}

void PK4_MLN_DFK::Update() {
    // A portion held by the finger is no turn of the view.
    bool held = false;
    for (auto& o : currentIngredients)
        if (o)
            if (auto* d = o->GetComponent<Drag2Target>(); d && d->dragging && !d->inTarget) held = true;
    // The lock is written just when the state changes, not on each frame, so a value set elsewhere
    // in between is not overwritten.
    if (held != grabbing_) NoGyro::locked = held;
    grabbing_ = held;
}

bool PK4_MLN_DFK::ViewCanTurn() const {
    return orientation && (orientation->orientationSupport || !orientation->dontUseNoGyro);
}

// The bowl lies at a yaw of 180 degrees. A yaw of 170 gives -10, which passes if viewMinAngle is
// 10 or more. Without a gyro object the answer is yes, so that a wait on it can end.
bool PK4_MLN_DFK::FacingBowl() const {
    if (!gyro) return true;
    const float a = MathUtils::FixAngle(gyro->localEulerAngles().y - 180.0f);
    return std::fabs(a) <= viewMinAngle;
}

// Judges one portion dropped on the table and carries the game forward from there. It tests its
// objects again after waits, because they may be destroyed while a movement runs.
engine::Routine PK4_MLN_DFK::EvaluateIngredient(Ref<Ingredient> ing) {
    if (!ing) co_return;
    // Set before the first wait, so OnGrab refuses further portions from this moment.
    evaluating = true;
    Ref<GameObject> ob(ing->gameObject());
    co_await MoveObject(ob, ingredientTarget);
    if (!ob) co_return;
    ob->transform()->SetParent(ingredientTarget.get(), true);
    ActivityManager* host = ActivityManager::instance;
    const std::string card = KitchenOption::CardName(currentOption.acID);
    // Compares by ingredient, so any portion of the right kind counts, whichever plate it came
    // from.
    const bool right = ing->option.type == rightIngredient;
    if (host) {
        // The result is filed under the ingredient asked for, not the one that was dragged.
        host->SetOptionInCard(right, card, currentOption.type, false);
        host->AddAttempt(card, currentOption.type, right);
    }
    if (!right) {
        engine::Debug::Log("- Wrong ingredient selected");
        if (audioWrong) audioWrong->Play();
        ob->transform()->SetParent(ing->plate.get(), true);
        // Kept so that the shake, two random turns of a tenth of a second each, ends in the pose
        // it began with.
        const Quaternion was = ob->transform()->rotation();
        co_await RotateObject(ob, engine::Random::rotation(), 0.1f);
        co_await RotateObject(ob, engine::Random::rotation(), 0.1f);
        co_await RotateObject(ob, was, 0.1f);
        if (ing->plate) co_await MoveObject(ob, ing->plate->position());
        // The drag is reset after the portion is back on its plate, so that it can be tried again
        // from there.
        if (auto* d = ob ? ob->GetComponent<Drag2Target>() : nullptr) d->ResetDrag();
        if (handHint) handHint->EnableAgainHint();
        evaluating = false;
        co_return;
    }
    engine::Debug::Log("- Right ingredient selected");
    if (handHint) handHint->HideHand();
    if (audioRight) audioRight->Play();
    // Placed for good: it no longer takes presses, nor hides the plates behind it from the finger.
    ob->layer = IGNORE_RAYCAST;
    // Portions fill the marks in order: the first goes to mark 0, the next to mark 1.
    const int mark = shadowId;
    if (mark < static_cast<int>(targets.size()) && targets[static_cast<size_t>(mark)])
        co_await MoveObject(ob, targets[static_cast<size_t>(mark)]->transform()->position());
    objectsTable[static_cast<size_t>(mark)] = ob;
    shadowId += 1;
    // For a count of three, the first two portions end here and free the next grab. The third goes
    // on to the counting.
    if (shadowId < numIng) {
        evaluating = false;
        co_return;
    }

    engine::Debug::Log("- Obtained the same ingredient of round");
    ShowCheckmarkCorrect(true);
    if (animCheckmarkBannerMsg) animCheckmarkBannerMsg->SetAnimToTarget();
    // The bar must move before SetNewOption or SetNewLevel runs, as both ask it whether the game
    // is over.
    if (host && host->bar) host->bar->Increase();
    // The count, a sticker over each portion.
    std::vector<Ref<GameObject>> stickers;
    const bool landscape = engine::Screen::width() > engine::Screen::height();
    for (int i = 0; i < numIng; ++i) {
        Ref<GameObject> portion = objectsTable[static_cast<size_t>(i)];
        // Without a sticker the number is not spoken either, as the whole step is skipped.
        if (!portion || !numberSticker) continue;
        GameObject* s = engine::Object::Instantiate(numberSticker.get(), numbersParent ? numbersParent.get() : nullptr);
        s->SetActive(true);
        if (auto* st = s->GetComponent<CanvasSticker>()) {
            st->target = portion;
            Vector3 top = portion->transform()->position();
            if (auto* c = portion->GetComponent<engine::Collider>()) {
                const engine::Bounds b = c->bounds();
                // Adds the full height to the centre, which leaves a gap above the portion: with a
                // centre at 1.0 and a height of 0.4 the sticker sits at 1.4, while the top is at
                // 1.2.
                top = b.center + Vector3::up() * b.size().y;
            }
            st->offset = top - portion->transform()->position();
        }
        if (auto* label = s->GetComponentInChildren<engine::Text>()) label->text = std::to_string(i + 1);
        if (landscape) s->transform()->localScale = Vector3::one() * 0.5f;
        stickers.emplace_back(s);
        co_await Wait::Seconds(Say(NumberAudio(i + 1)) + 0.3f);
    }
    // The bowl: waits until the child faces it, when the view can turn at all.
    if (ViewCanTurn()) co_await Wait::Until([this] { return FacingBowl(); });
    for (auto& s : stickers)
        if (s) engine::Destroy(s.get());
    for (int i = 0; i < numIng; ++i) {
        // The flights overlap, each starting 0.3 to 0.4 seconds after the one before.
        if (objectsTable[static_cast<size_t>(i)]) StartCoroutine(MoveIngredient2Bowl(objectsTable[static_cast<size_t>(i)]));
        co_await Wait::Seconds(engine::Random::Range(0.3f, 0.4f));
    }
    // Each flight raises igc at its start and lowers it at its end, so zero means that all of them
    // have landed.
    co_await Wait::Until([this] { return igc <= 0; });
    // With six requests indexOpt is 6 while the last one is served, so the level ends there.
    if (indexOpt < static_cast<int>(currentLevel().options.size())) {
        PlayCongratsSound();
        const float wait = host && host->audioCompanion ? Length(host->audioCompanion->clip) : 0.0f;
        co_await Wait::Seconds(wait + 1.0f);
        SetNewOption();
        // Released after SetNewOption, so that no portion is judged against the request just
        // completed.
        evaluating = false;
    } else {
        engine::Debug::Log("= Next Level");
        // Raised before the closing scene, so NextLevel finds the new level already chosen.
        level += 1;
        StartCoroutine(LevelFinish());
        evaluating = false;
    }
}

// Takes a portion to the bowl in three steps: to the bowl's target, a random turn there, then a
// point sampled inside the bowl.
engine::Routine PK4_MLN_DFK::MoveIngredient2Bowl(Ref<GameObject> ob) {
    igc += 1;
    if (ob) {
        ob->transform()->SetParent(nullptr, true);
        co_await MoveObject(ob, bowlTarget);
        if (ob) co_await RotateObject(ob, engine::Random::rotation(), gotoDuration);
        if (ob) {
            const Vector3 p = bowlDomain ? bowlDomain->Sample() : bowlTarget->position();
            Vector3 centre = ob->transform()->position();
            if (auto* c = ob->GetComponent<engine::Collider>()) centre = c->bounds().center;
            // Shifts the goal so that the middle of the collider, not the object's origin, lands
            // on the point. With the middle 0.1 above the origin, the origin goes 0.1 below the
            // point.
            co_await MoveObject(ob, p - (centre - ob->transform()->position()));
        }
    }
    // Stands outside the test, so the count also falls when the portion has gone and
    // EvaluateIngredient is not left waiting.
    igc -= 1;
}

// Moves in a straight line at even speed: after a quarter of gotoDuration the object has covered a
// quarter of the way. A duration of zero skips the loop and places it at once.
engine::Routine PK4_MLN_DFK::MoveObject(Ref<GameObject> ob, Vector3 position) {
    if (!ob) co_return;
    const Vector3 from = ob->transform()->position();
    float t = 0.0f;
    while (ob && t < gotoDuration) {
        t += engine::Time::deltaTime();
        const float k = gotoDuration > 0 ? std::clamp(t / gotoDuration, 0.0f, 1.0f) : 1.0f;
        ob->transform()->SetPosition(from + (position - from) * k);
        co_await Wait::Frame();
    }
    // The last frame rarely falls exactly on the end time, so the end position is set outright.
    if (ob) ob->transform()->SetPosition(position);
}

// Reads the target's position anew on each frame and so can follow a target that moves.
engine::Routine PK4_MLN_DFK::MoveObject(Ref<GameObject> ob, Ref<Transform> target) {
    if (!ob || !target) co_return;
    const Vector3 from = ob->transform()->position();
    float t = 0.0f;
    while (ob && target && t < gotoDuration) {
        t += engine::Time::deltaTime();
        const float k = gotoDuration > 0 ? std::clamp(t / gotoDuration, 0.0f, 1.0f) : 1.0f;
        ob->transform()->SetPosition(from + (target->position() - from) * k);
        co_await Wait::Frame();
    }
    if (ob && target) ob->transform()->SetPosition(target->position());
}

// With a duration of zero the loop does not run, so there is no division by zero and the final
// rotation is set directly.
engine::Routine PK4_MLN_DFK::RotateObject(Ref<GameObject> ob, Quaternion rotation, float dur) {
    if (!ob) co_return;
    const Quaternion from = ob->transform()->rotation();
    float t = 0.0f;
    while (ob && t < dur) {
        t += engine::Time::deltaTime();
        ob->transform()->SetRotation(Quaternion::Lerp(from, rotation, std::clamp(t / dur, 0.0f, 1.0f)));
        co_await Wait::Frame();
    }
    if (ob) ob->transform()->SetRotation(rotation);
}

// Shows the finished dish: turns the view to the bowl, zooms in, holds for a second and zooms out
// again.
engine::Routine PK4_MLN_DFK::LevelFinish() {
    engine::Debug::LogWarning(">> Level Finish");
    // Otherwise the device's orientation could work against the scripted turn.
    if (orientation) orientation->SetEnabled(false);
    if (gyro) {
        const Quaternion from = gyro->localRotation, to = Quaternion::Euler(0.0f, 180.0f, 0.0f);
        for (float t = 0.0f; t < 0.5f && gyro; t += engine::Time::deltaTime()) {
            gyro->localRotation = Quaternion::Lerp(from, to, t / 0.5f);
            co_await Wait::Frame();
        }
        if (gyro) gyro->localRotation = to;
    }
    engine::Camera* cam = engine::Camera::main();
    const float f0 = cam ? cam->fieldOfView : 60.0f;
    float t = 0.0f;
    while (cam && t < zoomTime) {
        t += engine::Time::deltaTime();
        // Blends from the starting view to zoomFoV. From 60 to 40, halfway through gives 60 + 0.5
        // * (40 - 60) = 50.
        cam->fieldOfView = f0 + std::clamp(t / zoomTime, 0.0f, 1.0f) * (zoomFoV - f0);
        co_await Wait::Frame();
    }
    // Started without waiting for it, so the celebration runs alongside the zoom.
    StartCoroutine(DisplayButtonAndCheckmark());
    co_await Wait::Seconds(1.0f);
    // Runs the same blend backwards by counting t down to zero. The clamp absorbs the small excess
    // left over from zooming in.
    while (cam && t > 0.0f) {
        t -= engine::Time::deltaTime();
        cam->fieldOfView = f0 + std::clamp(t / zoomTime, 0.0f, 1.0f) * (zoomFoV - f0);
        co_await Wait::Frame();
    }
    if (cam) cam->fieldOfView = f0;
}

engine::Routine PK4_MLN_DFK::DisplayButtonAndCheckmark() {
    ShowCheckmarkCorrect(false);
    Shrink(animBannerMsg.get());
    Shrink(animBannerMsgDummy.get());
    // Gives the banner time to shrink before the celebration starts.
    co_await Wait::Seconds(animBannerMsg ? animBannerMsg->secondsToOrigin : 0.3f);
    if (audioTaraa) audioTaraa->Play();
    if (bowlTaraa) bowlTaraa->Play();
    ShowCheckmarkCorrect(true);
    if (animCheckmark) animCheckmark->SetAnimToTarget();
    // Waits for the length of whatever clip audioSource last held, so the praise does not follow
    // too soon.
    co_await Wait::Seconds((audioSource ? Length(audioSource->clip) : 0.0f) + 0.5f);
    PlayCongratsSound();
    ShowCheckmarkCorrect(false);
    Shrink(animCheckmark.get());
    ShowCheckmarkCircle(true);
    if (animCheckmarkCircle) animCheckmarkCircle->SetAnimToTarget();
    co_await Wait::Seconds(1.5f);
    // The button comes last, which keeps the player from starting the next level during the
    // celebration.
    ShowNextButton(true);
}

engine::Routine PK4_MLN_DFK::DisplayArrow() {
    co_await Wait::Seconds(0.3f);
    if (animBannerMsgDummy) animBannerMsgDummy->SetAnimToTarget();
}

void PK4_MLN_DFK::NextLevel() {
    displayedBarMsg = false;
    ShowButtonAndCheckmark(false);
    SetNewLevel();
}

// NextCongrat has to run first, as the clip read after it is also the key to the text in the bar.
// EvaluateIngredient takes its waiting time from that same clip once this has returned.
void PK4_MLN_DFK::PlayCongratsSound() {
    ShowCheckmarkCorrect(false);
    Shrink(animCheckmarkBannerMsg.get());
    ActivityManager* host = ActivityManager::instance;
    if (!host) return;
    host->NextCongrat();
    engine::AudioClipPtr c = host->audioCompanion ? host->audioCompanion->clip : nullptr;
    if (host->audioCompanion && c) host->audioCompanion->Play();
    if (c) SetMsgBar(DataManager::GetTextCompanion(c->name), 1);
}

void PK4_MLN_DFK::ShowNextButton(bool show) { Group(canvasGroupButtonNext.get(), show); }
void PK4_MLN_DFK::ShowCheckmarkCorrect(bool show) { Group(canvasGroupCheckmark.get(), show); }
void PK4_MLN_DFK::ShowCheckmarkCircle(bool show) { Group(canvasGroupCheckmarkCircle.get(), show); }

void PK4_MLN_DFK::ShowButtonAndCheckmark(bool show) {
    ShowNextButton(show);
    ShowCheckmarkCorrect(show);
    ShowCheckmarkCircle(show);
    if (show) return;
    // Hidden marks also go back to their origin size, so that their next appearance can grow from
    // there.
    for (AnimateScaleUpDown* a : {animCheckmarkBannerMsg.get(), animCheckmark.get(), animCheckmarkCircle.get()})
        Shrink(a);
}

// Speaks the number and, when it has ended, the ingredient's name. The name is not waited for.
engine::Routine PK4_MLN_DFK::DoPlayNumberIngredient() {
    engine::Debug::LogWarning(" = DoPlayNumberIngredient");
    // Spanish says a count of one by its own word before a name.
    const bool one = currentOption.count == 1 && DataManager::GetSavedLang() == LANGUAGE::ES && oneES;
    const engine::AudioClipPtr number = one ? oneES : NumberAudio(currentOption.count);
    const float length = Say(number);
    co_await Wait::Seconds(length);
    Say(currentOption.clip);
}

// Speaks number, unit and name in turn, with a tenth of a second between them. A missing clip
// shortens the sequence but does not stop it.
engine::Routine PK4_MLN_DFK::DoPlayNumberUnitIngredient() {
    engine::Debug::LogWarning(" = DoPlayNumberUnitIngredient");
    co_await Wait::Seconds(Say(NumberAudio(currentOption.count)) + 0.1f);
    co_await Wait::Seconds(Say(currentOption.clip_unit) + 0.1f);
    Say(currentOption.clip);
}

void PK4_MLN_DFK::TouchIngredientBubble() { StartCoroutine(DoPlayNumberIngredient()); }
void PK4_MLN_DFK::PlayNumberIngredient() { StartCoroutine(DoPlayNumberIngredient()); }
void PK4_MLN_DFK::PlayNumberUnitIngredient() { StartCoroutine(DoPlayNumberUnitIngredient()); }

}  // namespace vandoria
