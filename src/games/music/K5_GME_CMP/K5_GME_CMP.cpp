/*
 * Runs the step sequencer: it loads the instruments, fills the panel and the board, plays the
 * spoken introduction and then loops through the composed song. Two tables indexed by step and row
 * hold the song, one with instrument names and one with the icons that bounce; an empty name means
 * a free cell. Buttons and icons reach the game through `instance` and change the song by cell
 * names such as "3:1". Playback reads the tables at every step, so changes are heard while the
 * song runs. During the introduction `instructionsMode` blocks play and drags.
 */
#include "games/music/K5_GME_CMP/K5_GME_CMP.h"

#include <algorithm>
#include <charconv>

#include "engine/assets/ObjectTemplates.h"
#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutRebuilder.h"

#include "activity/base/CanvasUnits.h"
#include "activity/coins/Coins.h"
#include "activity/host/ActivityManager.h"
#include "activity/rounds/RoundLocator.h"
#include "activity/host/GameShortcuts.h"
#include "core/bundles/ABManager.h"
#include "core/data/DataManager.h"
#include "core/view/ViewManager.h"
#include "games/music/K5_GME_CMP/CMP_ButtonInstrument.h"
#include "games/music/K5_GME_CMP/CMP_ContainerScroller.h"
#include "games/music/K5_GME_CMP/CMP_PatternInstrument.h"
#include "ui/banner/UICompanionMessage.h"

namespace vandoria {

ENGINE_COPYABLE(K5_GME_CMP);

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

void Show(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

}  // namespace

std::string K5_GME_CMP::InstrumentName(int index) {
    if (index < 0 || index >= static_cast<int>(INSTRUMENTS.size())) return {};
    // The fixed prefix matters elsewhere: the panel accepts only pictures with "atlas" in their
    // name, and `RecordFirstPlacement` skips its three parts to find the short name.
    return std::string("icons_compositor_atlas_") + INSTRUMENTS[static_cast<size_t>(index)];
}

// Reads "12:3" as step 12, row 3. Exactly one colon is needed, so an empty name and the bin's name
// fail. The outputs may already have been written when the result is false, so callers must test
// it before using them.
bool K5_GME_CMP::SplitPattern(const std::string& patternName, int& step, int& row) {
    const size_t colon = patternName.find(':');
    if (patternName.empty() || colon == std::string::npos || patternName.find(':', colon + 1) != std::string::npos)
        return false;
    auto number = [](std::string_view part, int& out, int limit) {
        if (part.empty() || part.size() > 3) return false;
        const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), out);
        // The whole part must be digits: "3a" stops before its end and is refused, and "-1" parses
        // but falls below 0.
        return ec == std::errc() && end == part.data() + part.size() && out >= 0 && out < limit;
    };
    const std::string_view all(patternName);
    return number(all.substr(0, colon), step, STEPS) && number(all.substr(colon + 1), row, ROWS);
}

void K5_GME_CMP::Awake() {
    // Set first, because the panel buttons, icons and touch buttons find the game through this
    // pointer.
    instance = this;
    if (UICompanionMessage* banner = TheBanner()) banner->SetBannerWhite();
    Show(pauseButton.get(), false);
    if (recicleBin) recicleBin->SetActive(false);
    companion = GetComponent<Companion_System_Common>();
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
}

void K5_GME_CMP::OnDestroy() {
    // Clears the pointer only if it is still this game's, so a newer game that has already taken
    // over keeps its own.
    if (instance == this) instance = nullptr;
}

void K5_GME_CMP::Start() { StartCoroutine(StartSequence()); }

// Chooses the cell size and applies it to the grid, the board's rectangle and the contact areas
// together, so that what is seen and what is touched agree. It runs again after the places are
// made and whenever the orientation changes.
void K5_GME_CMP::SizeBoard() {
    if (!m_gridLayoutGroup) return;
    const float width = CanvasUnits::SizeOf(boardArea ? boardArea.get() : m_gridLayoutGroup->transform()).x;
    const float dpi = DataManager::instance ? DataManager::instance->dpiScaleFactor : 1.0f;
    const engine::Rect area = boardArea ? boardArea->rect() : engine::Rect();
    float d = width * 0.125f * dpi;
    // The 16 steps run along the area's longer side at the orientation's scale (0.4 turned
    // in landscape, 0.8 upright in portrait): cells no larger than lets them all show.
    const bool landscape = area.width >= area.height;
    // Dividing by the display scale turns the area's size into the board's own units. The 0.4 and
    // 0.8 must match the scales set in `Update`, or the board no longer fits.
    const float along = landscape ? area.width / 0.4f : area.height / 0.8f;
    const float across = landscape ? area.height / 0.4f : area.width / 0.8f;
    // Gaps are a third of a cell, so 16 steps take 16 + 5 = 21 cells. An area 840 wide in
    // landscape gives 840 / 0.4 = 2100 units and a cell of at most 100.
    if (along > 0.0f) d = std::min(d, along / (STEPS + (STEPS - 1) / 3.0f));
    if (across > 0.0f) d = std::min(d, across / (ROWS + (ROWS - 1) / 3.0f));
    // An area not yet measured gives 0; the reversed test also catches a value that is not a
    // number.
    if (!(d > 0.0f)) d = 40.0f;
    m_gridLayoutGroup->cellSize = Vector2(d, d);
    m_gridLayoutGroup->spacing = Vector2(d / 3.0f, d / 3.0f);
    if (containerNotes)
        containerNotes->SetSizeDelta(Vector2(ROWS * d + (ROWS - 1) * d / 3.0f, STEPS * d + (STEPS - 1) * d / 3.0f));
    // The places' contact areas follow their laid-out cells.
    for (auto& step : circles)
        for (auto& place : step)
            if (place)
                if (auto* area = place->GetComponent<engine::BoxCollider2D>()) area->size = Vector2(d, d);
}

engine::Routine K5_GME_CMP::StartSequence() {
    const std::string lang = RoundLocator::Lang();
    if (ABManager::instance) {
        vfs = VFS("/" + lang + "/", "/");
        vfs.useAB = true;
    } else {
        vfs = VFS("AssetBundle/K5_GME_CMP/", "AssetBundle/K5_GME_CMP/prefabs/UI/", "AssetBundle/K5_GME_CMP/images/",
                  "AssetBundle/K5_GME_CMP/images/", "AssetBundle/K5_GME_CMP/sounds/",
                  "AssetBundle/Companion/Instructions/Sounds/" + lang + "/");
    }
    SizeBoard();
    // Kept in a member so it lives on after this call, as the companion receives only a plain
    // pointer.
    clipLocator_ = std::make_shared<VFSClipLocator>(vfs);
    if (companion)
        companion->PrepareInstructions({INTRO, TIME_TO_COMPOSE, TIME_TO_COMPOSE_MUSIC, DRAG_ELEMENTS},
                                       "scenes/game/k5_gme_cmp/sounds", clipLocator_.get());
    pInstrument = vfs.Get<engine::ObjectTemplate>("PInstrument");
    notePlace = vfs.Get<engine::ObjectTemplate>("NotePlace");
    instrumentPattern = vfs.Get<engine::ObjectTemplate>("InstrumentPattern");
    // A clip assigned beforehand is kept; the content is asked only when there is none.
    if (!binOver) binOver = vfs.Get<engine::AudioClip>("sounds/bin_over");
    if (!binDrop) binDrop = vfs.Get<engine::AudioClip>("sounds/bin_drop");

    spritesInstruments.clear();
    for (int n = 0; n < static_cast<int>(INSTRUMENTS.size()); ++n) {
        const std::string name = InstrumentName(n);
        // Filed under the clip's own name. `PlaySound` is called with the picture's name, which
        // the buttons and icons carry, so a sound is heard only where the two names match.
        if (auto clip = vfs.Get<engine::AudioClip>("sounds/" + name)) soundsInstruments[clip->name] = clip;
        // A missing picture is stored as null, and the loops that use this list skip it.
        spritesInstruments.push_back(vfs.Get<engine::Texture2D>("images/" + name));
    }

    // The panel, from the last icon to the first.
    int made = 0;
    for (auto it = spritesInstruments.rbegin(); it != spritesInstruments.rend(); ++it) {
        const engine::Texture2DPtr& icon = *it;
        if (!icon || !pInstrument || !containerInstruments) continue;
        if (icon->name.find("atlas") == std::string::npos || icon->name.find("atlas1024") != std::string::npos)
            continue;
        GameObject* button = engine::ObjectTemplates::Instantiate(*pInstrument, containerInstruments.get());
        if (!button) continue;
        // The name is the instrument's identity: it selects the sound, the icon's picture and the
        // entry in the board.
        button->name = icon->name;
        if (auto* image = button->GetComponent<engine::Image>()) image->sprite = engine::Sprite::Create(icon);
        // Hung from the list's top, so the list growing below keeps the buttons in place.
        if (auto* rect = dynamic_cast<engine::RectTransform*>(button->transform()))
            rect->SetAnchors(Vector2(0.5f, 1.0f), Vector2(0.5f, 1.0f));
        button->transform()->localScale = Vector3(1, 1, 1);
        button->transform()->localPosition = Vector3(0.0f, -instrumentVerticalSpacing * made, -1.0f);
        // Counts the buttons really made, so a skipped picture leaves no gap and the list's height
        // is exact.
        ++made;
    }
    if (containerInstruments) {
        const Vector2 size = containerInstruments->sizeDelta();
        containerInstruments->SetSizeDelta(Vector2(size.x, instrumentVerticalSpacing * made));
    }
    if (scroller && containerInstruments) {
        // The list scrolls up by as much as it is taller than the panel showing it.
        const float colSize = instrumentVerticalSpacing * made;
        // `Init` records the starting position, so it must come before the limits computed from
        // it.
        scroller->Init(colSize, instrumentVerticalSpacing);
        float shown = colSize;
        if (auto* view = dynamic_cast<engine::RectTransform*>(containerInstruments->parent()))
            shown = view->rect().height;
        const float scale = containerInstruments->lossyScale().y;
        // One extra step leaves room below the last button: 12 buttons at 100 in a view 500 high
        // may scroll 1200 - 500 + 100 = 800, times the screen scale. A list that fits gives 0.
        const float overflow = std::max(0.0f, colSize - shown + instrumentVerticalSpacing) * scale;
        scroller->minAxis = scroller->initialPosition.y;
        scroller->maxAxis = scroller->initialPosition.y + overflow;
    }

    // The board: step-major, named "i:j".
    if (notePlace && containerNotes) {
        // The order of creation is relied on by `PlaySongCR`, which takes every `ROWS`th child as
        // the start of a step.
        for (int i = 0; i < STEPS; ++i)
            for (int j = 0; j < ROWS; ++j) {
                GameObject* place = engine::ObjectTemplates::Instantiate(*notePlace, containerNotes.get());
                if (!place) continue;
                place->transform()->localPosition = Vector3(static_cast<float>(j), static_cast<float>(-i), 0.0f);
                // This name is what a dragged instrument picks up on contact and `SplitPattern`
                // later reads back.
                place->name = std::to_string(i) + ":" + std::to_string(j);
                circles[i][j] = place->GetComponent<engine::Image>();
            }
        // The earlier call had no places to measure; this one sets their contact areas.
        SizeBoard();
    }

    if (pauseButton) pauseButton->onClick.AddListener([this] { PauseSong(); });
    if (playButton) playButton->onClick.AddListener([this] { PlaySong(); });
    if (restartButton) restartButton->onClick.AddListener([this] { DisplayWindowsConfirmation(); });
    if (arrowIndicatorLeft) arrowIndicatorLeft->gameObject()->SetActive(false);
    if (arrowIndicatorBottom) arrowIndicatorBottom->gameObject()->SetActive(false);

    if (ActivityManager* host = ActivityManager::instance) {
        ActivityManager::isGame = true;
        host->DisplayButtonExitFirst();
        ActivityManager::activityIntelligence = "MUS";
        host->LoadInfoIntelligenceSimulate(CODE, true);
        host->InitAttemps(CODE, true);
    }
    co_await Instructions();
}

engine::Routine K5_GME_CMP::Instructions() {
    // Held for the whole introduction, 10.5 seconds of waits in total, so that presses and
    // playback cannot start over the spoken lines.
    instructionsMode = true;
    co_await engine::Wait::Seconds(0.5f);
    if (companion) companion->Message(INTRO, 3);
    co_await engine::Wait::Seconds(4.0f);
    if (companion) companion->MessageRandom({TIME_TO_COMPOSE, TIME_TO_COMPOSE_MUSIC}, 3);
    co_await engine::Wait::Seconds(3.0f);
    if (companion) companion->Message(DRAG_ELEMENTS, 3);
    // Started on the hand itself and not awaited, so the animation runs beside the waits here.
    if (handHint) handHint->StartCoroutine(handHint->ShowHandHintDrag(0));
    co_await engine::Wait::Seconds(3.0f);
    instructionsMode = false;
    // The timer starts when the child can first act, leaving the introduction out of the measured
    // time.
    if (ActivityManager::instance) ActivityManager::instance->PlayTimer();
}

void K5_GME_CMP::Update() {
    ORIENTATION_SCREEN o =
        ViewManager::instance ? ViewManager::instance->GetOrientation() : ORIENTATION_SCREEN::landscape;
    // Square screens and a missing view manager are treated like landscape.
    const bool upright = o == ORIENTATION_SCREEN::portrait;
    if (containerNotes) {
        engine::Transform* t = containerNotes.get();
        // The board is laid out with its steps going down, so landscape turns it a quarter to run
        // them sideways.
        t->localRotation = upright ? engine::Quaternion::identity() : engine::Quaternion::Euler(0.0f, 0.0f, 90.0f);
        const float s = upright ? 0.8f : 0.4f;
        t->localScale = Vector3(s, s, s);
    }
    if (leftIndicator) leftIndicator->SetActive(upright);
    if (bottomIndicator) bottomIndicator->SetActive(!upright);
    PlaceIndicators();
    // Resizing touches the grid and each place, so it is done on a change of orientation and not
    // on every frame.
    if (static_cast<int>(upright) != lastOrientation_) {
        lastOrientation_ = static_cast<int>(upright);
        SizeBoard();
    }
}

void K5_GME_CMP::PlaceIndicators() {
    // The tracks and arrows keep beside the board as shown: left of it and under it.
    if (!containerNotes) return;
    const auto corners = containerNotes->GetWorldCorners();
    float left = corners[0].x, bottom = corners[0].y, top = corners[0].y, right = corners[0].x;
    // After the quarter turn the first corner is no longer the same side of the board, so the
    // extremes are searched for instead of trusting the corners' order.
    for (const Vector3& c : corners) {
        left = std::min(left, c.x);
        right = std::max(right, c.x);
        bottom = std::min(bottom, c.y);
        top = std::max(top, c.y);
    }
    // Dividing out the board's own scale keeps the gap at 40 canvas units in both orientations: a
    // canvas scale of 2 with a board at 0.4 gives 40 * 0.8 / 0.4 = 80. The lower bound avoids
    // dividing by zero.
    const float gap = 40.0f * containerNotes->lossyScale().x / std::max(containerNotes->localScale.x, 0.01f);
    auto put = [](engine::Transform* t, Vector3 at) {
        if (t) t->SetPosition(Vector3(at.x, at.y, t->position().z));
    };
    if (leftIndicator) {
        auto* track = dynamic_cast<engine::RectTransform*>(leftIndicator->transform());
        put(track, Vector3(left - gap, (top + bottom) * 0.5f, 0));
        // The world length is divided by the track's scale to get its own units; the thickness
        // stays as it was.
        if (track) track->SetSizeDelta(Vector2(track->sizeDelta().x, (top - bottom) / track->lossyScale().y));
    }
    if (bottomIndicator) {
        auto* track = dynamic_cast<engine::RectTransform*>(bottomIndicator->transform());
        put(track, Vector3((left + right) * 0.5f, bottom - gap, 0));
        if (track) track->SetSizeDelta(Vector2((right - left) / track->lossyScale().x, track->sizeDelta().y));
    }
    // Sets only the distance from the board. The position along the track belongs to `PlaySongCR`,
    // which in turn keeps the one set here.
    if (arrowIndicatorLeft) put(arrowIndicatorLeft.get(), Vector3(left - gap, arrowIndicatorLeft->position().y, 0));
    if (arrowIndicatorBottom)
        put(arrowIndicatorBottom.get(), Vector3(arrowIndicatorBottom->position().x, bottom - gap, 0));
}

void K5_GME_CMP::PlaySound(const std::string& soundName) {
    auto it = soundsInstruments.find(soundName);
    if (it != soundsInstruments.end()) PlayAudio(it->second);
}

void K5_GME_CMP::PlayAudio(const engine::AudioClipPtr& clip) {
    if (audioSource && clip) audioSource->PlayOneShot(clip);
}

bool K5_GME_CMP::CanPutInPattern(const std::string& patternName) const {
    int step = 0, row = 0;
    if (!SplitPattern(patternName, step, row)) return false;
    // An instrument in the cell blocks it; an icon being dragged does not, since its press emptied
    // the cell.
    return musicPatternBoard[step][row].empty();
}

// Fills a free cell either with a new icon, when `isOnPattern` is null, or with the moved icon
// passed in. An invalid or filled cell is left untouched, so an existing instrument is never
// overwritten here.
void K5_GME_CMP::SetPatternIcon(Vector2 position, const std::string& instrumentName, const std::string& patternName,
                                CMP_PatternInstrument* isOnPattern) {
    int s = 0, r = 0;
    if (!SplitPattern(patternName, s, r)) return;
    if (!musicPatternBoard[s][r].empty()) return;
    if (!isOnPattern) {
        if (!instrumentPattern) return;
        GameObject* icon = engine::ObjectTemplates::Instantiate(*instrumentPattern, containerChildNotes.get());
        if (!icon) return;
        icon->name = instrumentName;
        icon->transform()->localScale = Vector3(scaleOnDrop.x, scaleOnDrop.y, 1.0f);
        // Comes after the scale is set, because the fitting divides by the icon's resulting scale
        // on screen.
        FitToPlace(icon, s, r);
        auto* pattern = icon->GetComponent<CMP_PatternInstrument>();
        // The instrument's name leads back to its picture, and the cell is filled together with
        // the icon that shows it.
        for (const auto& texture : spritesInstruments) {
            if (!texture || texture->name != instrumentName) continue;
            if (pattern) pattern->Init(texture, position, patternName);
            musicPatternBoard[s][r] = instrumentName;
            patternInstruments[s][r] = pattern;
        }
    } else {
        musicPatternBoard[s][r] = instrumentName;
        patternInstruments[s][r] = isOnPattern;
    }
    if (circles[s][r]) circles[s][r]->color = engine::Color(1, 1, 1, 1);
}

void K5_GME_CMP::FitToPlace(GameObject* icon, int step, int row) const {
    // As large on the screen as the note place it stands on; its contact area a small one at
    // its middle, so it meets only the place under it.
    auto* rect = dynamic_cast<engine::RectTransform*>(icon->transform());
    const engine::Image* place = circles[step][row].get();
    if (!rect || !place || !m_gridLayoutGroup) return;
    // Cells of 100 shown at 0.4 are 40 on screen; an icon scaled to 0.5 then needs a side of 80,
    // and its contact area becomes 20.
    const float shown = m_gridLayoutGroup->cellSize.x * place->transform()->lossyScale().x;
    const float scale = icon->transform()->lossyScale().x;
    if (!(scale > 0.0f) || !(shown > 0.0f)) return;
    const float side = shown / scale;
    rect->SetSizeDelta(Vector2(side, side));
    if (auto* area = icon->GetComponent<engine::BoxCollider2D>()) area->size = Vector2(side, side) * 0.25f;
}

void K5_GME_CMP::ClearPatternIcon(const std::string& patternName) {
    int s = 0, r = 0;
    if (!SplitPattern(patternName, s, r)) return;
    // The icon table keeps its old entry. Playback checks the name first, so that entry is not
    // used until `SetPatternIcon` replaces it.
    musicPatternBoard[s][r].clear();
    if (circles[s][r]) circles[s][r]->color = circleInitialColor;
}

void K5_GME_CMP::PlaySong() {
    if (instructionsMode) return;
    Show(pauseButton.get(), true);
    Show(playButton.get(), false);
    // A second press while the loop runs must not start another, or the steps would advance twice
    // as often.
    if (!songRoutine_.IsRunning()) songRoutine_ = StartCoroutine(PlaySongCR());
}

void K5_GME_CMP::PauseSong() {
    if (instructionsMode) return;
    Show(pauseButton.get(), false);
    Show(playButton.get(), true);
    // `songCurPos` is left alone, so the next play goes on from the following step instead of the
    // beginning.
    StopCoroutine(songRoutine_);
    songRoutine_ = {};
}

engine::Routine K5_GME_CMP::PlaySongCR() {
    // Collects the first place of each step once, on the first play, to give the arrows their
    // positions.
    if (dots.empty() && containerNotes) {
        const int n = containerNotes->childCount();
        for (int i = 0; i < n; i += ROWS) dots.emplace_back(containerNotes->GetChild(i));
    }
    for (;;) {
        if (songCurPos >= 0 && songCurPos < static_cast<int>(dots.size()) && dots[songCurPos]) {
            const Vector3 at = dots[songCurPos]->position();
            if (arrowIndicatorLeft) {
                // Both arrows are moved, each along its own axis, so the one that fits the
                // orientation is right after a turn too.
                arrowIndicatorLeft->gameObject()->SetActive(true);
                arrowIndicatorLeft->SetPosition(Vector3(arrowIndicatorLeft->position().x, at.y, 0.0f));
            }
            if (arrowIndicatorBottom) {
                arrowIndicatorBottom->gameObject()->SetActive(true);
                arrowIndicatorBottom->SetPosition(Vector3(at.x, arrowIndicatorBottom->position().y, 0.0f));
            }
        }
        for (int row = 0; row < ROWS; ++row) {
            const std::string& cell = musicPatternBoard[songCurPos][row];
            // An empty name is a rest, whatever the icon table holds.
            if (cell.empty()) continue;
            PlaySound(cell);
            if (CMP_PatternInstrument* icon = patternInstruments[songCurPos][row].get()) icon->AnimationEffect();
        }
        // Advances before the wait, so a pause during the wait resumes on the step not yet heard;
        // after the last step it returns to 0.
        songCurPos = (songCurPos + 1) % STEPS;
        // One step lasts one beat: at 120 beats a minute that is 0.5 seconds.
        co_await engine::Wait::Seconds(60.0f / BPM);
    }
}

void K5_GME_CMP::DisplayWindowsConfirmation() {
    if (instructionsMode) return;
    ViewManager::ActiveCanvasGroup(cgWindowsContainer.get(), true);
}

void K5_GME_CMP::HideWindowsConfirmation() { ViewManager::ActiveCanvasGroup(cgWindowsContainer.get(), false); }

// Empties both tables, restores the places' colour, removes the icons and closes the window. A
// running loop is not stopped; it goes on through empty cells, and new instruments join it.
void K5_GME_CMP::ResetSong() {
    for (int i = 0; i < STEPS; ++i)
        for (int j = 0; j < ROWS; ++j) {
            musicPatternBoard[i][j].clear();
            patternInstruments[i][j] = nullptr;
            if (circles[i][j]) circles[i][j]->color = circleInitialColor;
        }
    if (containerChildNotes) DestroyChilds(containerChildNotes->gameObject());
    HideWindowsConfirmation();
}

void K5_GME_CMP::RecordFirstPlacement(const std::string& buttonName) {
    // Later placements are not recorded. The flag is set before the host is looked up, so it also
    // counts without one.
    if (played) return;
    played = true;
    ActivityManager* host = ActivityManager::instance;
    if (!host) return;
    if (host->coins) host->coins->coinsTotalWon = 5;
    std::string shortName;
    size_t start = 0;
    // Takes the fourth part between underscores: "icons_compositor_atlas_drum_1" gives "drum". A
    // name with fewer than three underscores gives an empty string.
    for (int part = 0; part < 4; ++part) {
        const size_t end = buttonName.find('_', start);
        if (part == 3) {
            shortName = buttonName.substr(start, end == std::string::npos ? std::string::npos : end - start);
            break;
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
    host->SetOptionInCard(true, CARD, shortName, false);
    host->AddAttempt(CARD, shortName, true);
}

bool K5_GME_CMP::CallMethod(const std::string& methodName) {
    // Built once and shared, so the entries take the game as an argument instead of holding one. A
    // method must be listed here before a touch button can call it.
    static const std::map<std::string, std::function<void(K5_GME_CMP&)>> methods = {
        {"PlaySong", [](K5_GME_CMP& g) { g.PlaySong(); }},
        {"PauseSong", [](K5_GME_CMP& g) { g.PauseSong(); }},
        {"DisplayWindowsConfirmation", [](K5_GME_CMP& g) { g.DisplayWindowsConfirmation(); }},
        {"HideWindowsConfirmation", [](K5_GME_CMP& g) { g.HideWindowsConfirmation(); }},
        {"ResetSong", [](K5_GME_CMP& g) { g.ResetSong(); }},
    };
    auto it = methods.find(methodName);
    if (it == methods.end()) return false;
    it->second(*this);
    return true;
}

}  // namespace vandoria
