/*
 * Plays a narrated story page by page: each page's text appears in time with its narration, and a
 * chapter's pages lead to its questions. chapterIndex, pageIndex and questionSetId hold the place
 * in the script, and LoadPage draws the page they point to, so they are moved first and it is
 * called after. NextPage goes on to LaunchQuestion at a chapter's end, and the right-answer
 * callbacks go on to the next question or to NextChapter. The last chapter is the ending. The
 * flags loaded and turning_ hold back Update, taps and page turns without a script or during a
 * turn.
 */
#include "rewards/stories/Story.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

#include "activity/host/ActivityManager.h"
#include "core/bundles/ABManager.h"
#include "core/data/DataManager.h"
#include "core/text/ArabicShaper.h"
#include "rewards/stories/questions/StoryQuestionSupport.h"
#include "ui/banner/UICompanionMessage.h"
#include "util/math/MathUtils.h"
#include "util/text/UnicodeText.h"
#include "util/text/Utf16.h"

namespace vandoria {

ENGINE_COPYABLE(Story);

using engine::Color;
using engine::Debug;
using engine::Vector3;
using S = StoryQuestionSupport;

namespace {

// Case changes one UTF-16 unit for another, so positions in the copy match the text's.
char16_t Lower(char16_t c) {
    if (c >= u'A' && c <= u'Z') return static_cast<char16_t>(c + 32);
    // In Latin-1 the accented capitals also stand 32 below their small forms: 'Ñ' at 0xD1 gives
    // 'ñ' at 0xF1. 0xD7 is the multiplication sign and has no small form.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<char16_t>(c + 32);
    return c;
}
char16_t Upper(char16_t c) {
    if (c >= u'a' && c <= u'z') return static_cast<char16_t>(c - 32);
    // 0xF7 is the division sign, which would otherwise become the multiplication sign. 'ß' at 0xDF
    // and 'ÿ' at 0xFF lie outside the range, as neither has a capital in Latin-1.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<char16_t>(c - 32);
    return c;
}
std::u16string Lowered(std::u16string s) {
    for (char16_t& c : s) c = Lower(c);
    return s;
}
std::u16string Uppered(std::u16string s) {
    for (char16_t& c : s) c = Upper(c);
    return s;
}

// A letter for the whole-word rule.
bool IsLetter(char16_t c) {
    // Both cases count, because LinkKeywords raises words inside its lowered copy and then tests
    // the letters beside a match.
    if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')) return true;
    switch (c) {
        case u'Ñ':
        case u'ñ':
        case u'Á':
        case u'É':
        case u'Í':
        case u'Ó':
        case u'Ú':
        case u'á':
        case u'é':
        case u'í':
        case u'ó':
        case u'ú': return true;
        default: return false;
    }
}

std::string Hex(float v) {
    char b[3];
    // The clamp keeps the result at two digits, which together with the end mark fill b exactly.
    // For example 0.5 gives 127.5, rounded to 128, and so "80".
    std::snprintf(b, sizeof b, "%02X", static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)));
    return b;
}

}  // namespace

// For text on a mirrored label. The negative x scale set in LoadPage runs the characters from
// right to left, so they must stand in the opposite order to the one Shape gives for unmirrored
// text such as the end view's.
std::string Story::ShapeReversed(const std::string& t) { return S::Reverse(ArabicShaper::Shape(t, {true, false})); }

// The part between the first and second underscore: "story_music_03" gives "music", "story_music"
// gives "music" too, and an id without an underscore gives an empty string.
std::string Story::IntelligenceOf(const std::string& id) {
    const size_t a = id.find('_');
    if (a == std::string::npos) return {};
    const size_t b = id.find('_', a + 1);
    return id.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1);
}

std::string Story::Lang() const { return std::string(LanguageName(DataManager::lang)); }

void Story::Start() {
    // Without a bundle manager the scene runs by itself on the built-in folders, and the language
    // comes from the component's own setting. It has to be set before the font choice and
    // LoadStory, which both read it.
    if (!ABManager::instance) DataManager::lang = testLang;
    if (DataManager::lang == LANGUAGE::AR && !arabicFont.empty()) {
        if (pageText) pageText->font = arabicFont;
        if (titleText) titleText->font = arabicFont;
    }
    if (DataManager::instance) DataManager::instance->LogScreen("story_" + idStory);
    if (auto* host = ActivityManager::instance) {
        host->InitAttemps(idStory, false);
        ActivityManager::activityIntelligence = IntelligenceOf(idStory);
        host->LoadInfoIntelligenceSimulate(idStory, true);
        host->PlayTimer();
    }
    acSlug = "UAC_" + idStory;
    if (ui) ui->SetSize();  // the page text's rectangle sizes the font
    LoadStory();
}

void Story::FailLoad(const std::string& why) {
    Debug::LogError("<story> " + idStory + " could not be loaded: " + why);
    // With loaded false, LoadPage, Update, LateUpdate and the page turns return at once, so
    // nothing tries to show a script that is not there.
    loaded = false;
    if (auto* host = ActivityManager::instance) {
        host->needShowFinishViewInExit = false;
        host->CloseActivity(ActivityManager::CLOSE_ACTIVITY::IN_ACTIVITY);
    }
}

void Story::LoadStory() {
    std::shared_ptr<engine::TextAsset> asset;
    const std::string name = "Script/script_" + Lang();
    if (ABManager::instance)
        asset = ABManager::instance->GetAsset<engine::TextAsset>(name);
    else
        asset = engine::Resources::LoadText("AssetBundle/Stories/" + idStory + "/" + name);
    if (!asset) return FailLoad("no script " + name);

    StoryScript::LoadOptions options;
    options.addImageQuestion = addImageQuestion;
    options.textLengthSafetyThreshold = textLengthSafetyThreshold;
    // The loader is told how many places the ordering screen really has; without that screen the
    // option keeps its default.
    if (uiQuestionOrdering && uiQuestionOrdering->optionsContainer)
        options.orderingSlots = uiQuestionOrdering->optionsContainer->childCount();
    std::string error;
    StoryScript::Derived derived;
    std::optional<Script> script = StoryScript::Load(asset->text, options, &error, &derived);
    if (!script) return FailLoad(error);
    current = std::move(*script);
    loaded = true;
    chapterIndex = pageIndex = questionSetId = 0;
    maxtTextLength = derived.maxtTextLength;
    totalPages = derived.totalPages;
    // The locators come before LoadPage, which takes the page's narration and picture from them.
    // LoadPage also needs maxtTextLength from above for the font size.
    BuildLocators();
    if (ui) ui->InitBar(totalPages);
    LoadPage();
}

void Story::BuildLocators() {
    const std::string lang = Lang();
    // Fresh locators, so the places of an earlier load are not kept beside the new ones. With the
    // bundle manager the paths carry no story id; the built-in ones need idStory to find the
    // story's folder.
    imagesVfs = VFS();
    soundsVfs = VFS();
    if (ABManager::instance) {
        imagesVfs.useAB = soundsVfs.useAB = true;
        imagesVfs.AddLocation("/" + lang + "/Images/");
        imagesVfs.AddLocation("/Images/Story/");
        imagesVfs.AddLocation("/Images/Keywords/");
        imagesVfs.AddLocation("/Images/");
        soundsVfs.AddLocation("/" + lang + "/Sounds/");
        soundsVfs.AddLocation("/" + lang + "/");
        soundsVfs.AddLocation("/");
    } else {
        const std::string root = "AssetBundle/Stories/" + idStory + "/";
        imagesVfs.AddLocation("AssetBundle/StoriesCommon/Images/");
        imagesVfs.AddLocation(root + lang + "/Images/");
        imagesVfs.AddLocation(root + "Images/Story/");
        imagesVfs.AddLocation(root + "Images/Keywords/");
        soundsVfs.AddLocation(root + lang + "/Sounds/");
        soundsVfs.AddLocation("AssetBundle/Numbers/Sounds/" + lang + "/");
        soundsVfs.AddLocation("AssetBundle/StoriesCommon/Sounds/" + lang + "/");
    }
    if (engine::AudioClipPtr dummy = engine::LoadAudioClip(DUMMY_SOUND)) soundsVfs.defaultAsset = dummy;
    // The scene's effects, when it gave none, from the story's common sounds.
    if (passPageSound && !passPageSound->clip) passPageSound->clip = soundsVfs.Get<engine::AudioClip>(PAGE_TURN);
    if (bubbleSound && !bubbleSound->clip) bubbleSound->clip = soundsVfs.Get<engine::AudioClip>(BUBBLE);
}

// The interactable flag is written for a hidden button as well. This is what makes a button usable
// again after NextPage or PrevPage switched it off for the turn.
void Story::SetButton(const engine::Ref<engine::GameObject>& b, bool shown, bool interactable) {
    if (!b) return;
    b->SetActive(shown);
    if (auto* button = b->GetComponent<engine::Button>()) button->interactable = interactable;
}

void Story::LoadPage() {
    if (!loaded || chapterIndex >= static_cast<int>(current.chapters.size())) return;
    const Chapter& chapter = current.chapters[chapterIndex];
    if (pageIndex >= static_cast<int>(chapter.pages.size())) return;
    const Page& page = chapter.pages[pageIndex];
    const int L = static_cast<int>(current.chapters.size());
    const bool arabic = DataManager::lang == LANGUAGE::AR;

    // 1. Fresh page.
    textInitiated = false;
    // If this stayed true from the last page, Update would take the new page for finished in the
    // moment before its clip starts, and show the whole text at once.
    narrationHeard_ = false;
    if (titleImage) titleImage->gameObject()->SetActive(false);
    // 2. One font size for every page, from the longest page.
    if (pageText) {
        const engine::Rect r = pageText->rectTransform()->rect();
        // Each character is given a square of equal area. A rectangle of 800 by 600 and a longest
        // page of 300 characters give the root of 1600, so size 40 and line spacing 68. The lower
        // limit of 1 avoids a division by zero for a script without text.
        const float s = std::sqrt(r.width * r.height / static_cast<float>(std::max(1, maxtTextLength)));
        pageText->fontSize = std::floor(s);
        pageText->lineSpacing = std::floor(s) * 1.7f;
    }
    // 3. Controls.
    if (ui) {
        const bool first = pageIndex == 0 && chapterIndex == 0;
        SetButton(ui->buttonBack, pageIndex > 0 || chapterIndex > 0, true);
        // The very first page has the begin button instead, and the last chapter is the ending
        // with nothing to turn to, so neither shows the next button or the bottom bar.
        const bool next = !first && chapterIndex < L - 1;
        SetButton(ui->buttonNext, next, true);
        if (ui->barBottom) ui->barBottom->gameObject()->SetActive(next);
        SetButton(ui->buttonBegin, first, true);
    }
    // 4. The ending, or not.
    if (chapterIndex == L - 1) {
        ShowEnding();
    } else if (ui && ui->endView) {
        ui->endView->SetActive(false);
    }
    // 5. The hint hand and the next button's pulse.
    if (ui) {
        if (pageIndex == 1 && chapterIndex == 0 && ui->handHint) ui->handHint->HideHand();
        ui->StopAnimationButtonNext();
    }
    // 6.
    lasti = 0;
    readingPage = false;
    // 7. The end view's text.
    if (chapterIndex == L - 1 && ui && ui->endText)
        ui->endText->text = arabic ? ArabicShaper::Shape(page.text) : page.text;
    // 8. Title or page view.
    if (page.title) {
        if (titleView) titleView->SetActive(true);
        if (pageView) pageView->SetActive(false);
        engine::SpritePtr sprite;
        if (!page.image.empty()) {
            if (ABManager::instance) {
                sprite = ABManager::instance->GetAsset<engine::Sprite>(Lang() + "/Images/" + page.image);
            } else {
                VFS builtIn("");
                sprite = builtIn.Get<engine::Sprite>(
                    "AssetBundle/Stories/" + idStory + "/" + Lang() + "/Images/" + page.image, true, true);
            }
        }
        engine::GameObject* frame =
            titleImage && titleImage->transform()->parent() ? titleImage->transform()->parent()->gameObject() : nullptr;
        if (titleImage) {
            titleImage->sprite = sprite;
            titleImage->gameObject()->SetActive(sprite != nullptr);
        }
        // The frame around the picture goes with it, so a title page without a picture shows no
        // empty frame.
        if (frame) frame->SetActive(sprite != nullptr);
        text = titleText;
    } else {
        if (titleView) titleView->SetActive(false);
        if (pageView) pageView->SetActive(true);
        text = pageText;
    }
    if (!text) return;
    // 9. Narration and picture.
    text->SetEnabled(false);
    if (audioSource) audioSource->clip = soundsVfs.Get<engine::AudioClip>(page.id);
    if (ui) ui->SetImagePage(imagesVfs.Get<engine::Texture2D>(page.image.empty() ? page.id : page.image));
    // Marks that the end of this page is still to be reported. Update clears it when it calls
    // OnNarrationFinish, which keeps that to one call a page.
    readingPage = true;
    if (audioSource) audioSource->Play();
    // 10. Right to left.
    invertDirection = arabic;
    const std::string shown = arabic ? ShapeReversed(page.text) : page.text;
    Vector3 scale = text->transform()->localScale;
    // The absolute value makes this repeatable: the label keeps its scale between pages, and
    // simply changing the sign would turn every second Arabic page the wrong way round.
    scale.x = arabic ? -std::abs(scale.x) : std::abs(scale.x);
    text->transform()->localScale = scale;
    // 11. Keyword links.
    targetText = page.title ? shown : LinkKeywords(shown, current.keywords, arabic, markColor, wordColor);
    // 12. Hidden until the reveal.
    text->text = targetText;
    Color c = text->color;
    // Only the alpha is cleared. Update raises it character by character in the mesh and gives the
    // text its own full alpha back at the last one.
    c.a = 0.0f;
    text->color = c;
}

void Story::ShowEnding() {
    if (!ui) return;
    if (titleImage && titleImage->transform()->parent())
        titleImage->transform()->parent()->gameObject()->SetActive(false);
    if (ui->endView) ui->endView->SetActive(true);
    const int n = static_cast<int>(current.keywords.size());
    if (ui->endViewCards && n > 0) {
        // The cards take pictures from a random keyword onwards, going round the list: with three
        // keywords and a start at 2 the order is 2, 0, 1. The count of tries is shared by all
        // cards, so each keyword is tried once at most and no keyword fills two cards. When the
        // list is used up, the remaining cards keep the image they have.
        int at = engine::Random::Range(0, n);
        int tried = 0;
        engine::Transform* row = ui->endViewCards->transform();
        for (int c = 0; c < row->childCount(); ++c) {
            auto* card = row->GetChild(c)->gameObject()->GetComponentInChildren<UIStoryCardFinalView>(true);
            if (!card) continue;
            engine::Texture2DPtr picture;
            while (!picture && tried < n) {
                picture = imagesVfs.Get<engine::Texture2D>(current.keywords[at].id, true, true);
                at = (at + 1) % n;
                ++tried;
            }
            if (picture) card->SetImage(picture);
        }
    }
    if (ui->barStory && ui->barStory->isActiveAndEnabled()) ui->barStory->Hide();
}

std::string Story::LinkKeywords(const std::string& t8, const WordList& keywords, bool arabic, const Color& markColor,
                                const Color& wordColor) {
    const std::u16string t = Utf16::FromUtf8(t8);
    // Searches run on this copy and the output is cut from t, which keeps the page's own capitals.
    // That works only while both have the same length, so each change to c has to swap unit for
    // unit.
    std::u16string c = Lowered(t);
    std::vector<KRange> ranges;
    for (int k = 0; k < static_cast<int>(keywords.size()); ++k) {
        const std::u16string word = Utf16::FromUtf8(keywords[k].word);
        // Arabic page text arrives shaped and reversed, so the keyword must go through the same
        // steps to be found in it.
        const std::u16string search = Lowered(arabic ? Utf16::FromUtf8(ShapeReversed(keywords[k].word)) : word);
        // An empty search would match at p without moving it on, and the loop would never end.
        if (search.empty()) continue;
        size_t p = 0;
        while (true) {
            p = c.find(search, p);
            if (p != std::u16string::npos) {
                const size_t end = p + search.size();
                // Only whole words are linked: "sun" is taken in "the sun." but not in "sunny",
                // where a letter follows.
                const bool before = p > 0 && IsLetter(c[p - 1]);
                const bool after = end < c.size() && IsLetter(c[end]);
                if (!before && !after) ranges.push_back({k, static_cast<int>(p), static_cast<int>(end)});
                p = end;
            }
            // Every occurrence of the word is raised, so no later keyword finds it again.
            const std::u16string raised = Uppered(word);
            // The raise also hides a lower-case keyword from its own next search: "cat and cat"
            // gives one range, 0 to 3. It makes the order of the keywords count too, since an
            // earlier one claims its text first.
            for (size_t q = 0; !word.empty() && (q = c.find(word, q)) != std::u16string::npos; q += word.size())
                c.replace(q, word.size(), raised);
            if (p == std::u16string::npos) break;
        }
    }
    std::sort(ranges.begin(), ranges.end());
    // This begins with the bracket that closes the link tag, because the keyword's index is
    // written in front of it for each range. The mark colour has four pairs of digits with alpha,
    // the word colour three.
    const std::string open = "><mark=#" + Hex(markColor.r) + Hex(markColor.g) + Hex(markColor.b) + Hex(markColor.a) +
                             "><#" + Hex(wordColor.r) + Hex(wordColor.g) + Hex(wordColor.b) + ">";
    std::u16string out;
    size_t q = 0;
    for (const KRange& r : ranges) {
        // Links may not overlap. After a range from 4 to 12 has been written, q is 12, and a range
        // starting at 8 is dropped; the text is copied once from front to back, which is why the
        // ranges are sorted.
        if (static_cast<size_t>(r.start) < q) continue;
        out += t.substr(q, r.start - q);
        out += Utf16::FromUtf8("<link=\"" + std::to_string(r.wordid) + "\"" + open);
        out += t.substr(r.start, r.end - r.start);
        out += u"</color></mark></link>";
        q = static_cast<size_t>(r.end);
    }
    if (q < t.size()) out += t.substr(q);
    return Utf16::ToUtf8(out);
}

// Swaps the left and right corners of each visible character's quad, which turns the glyph round
// in its place and cancels the label's negative x scale for the letter shapes alone. A second call
// on the same mesh would undo the first, so each call here follows a ForceMeshUpdate that builds
// the quads anew.
void Story::MirrorQuads(engine::RichTextInfo& info) {
    for (const engine::RichCharacterInfo& ch : info.characterInfo) {
        if (!ch.isVisible) continue;
        const size_t v = static_cast<size_t>(ch.vertexIndex);
        if (v + 3 >= info.vertices.size()) continue;
        std::swap(info.vertices[v + 0], info.vertices[v + 3]);
        std::swap(info.vertices[v + 1], info.vertices[v + 2]);
    }
}

void Story::Update() {
    if (!text || !loaded || turning_) return;
    try {
        const bool playing = audioSource && audioSource->isPlaying();
        // A position above zero shows that the clip is running and not merely asked to play.
        if (playing && audioSource->time() > 0.000001f) {
            text->SetEnabled(true);
            narrationHeard_ = true;
        }
        engine::RichTextInfo& info = text->textInfo();
        const int count = info.characterCount;
        // The narration ended after playing: everything shows and the end runs once.
        const bool silent = !audioSource || !audioSource->clip;
        // A clip that has not started is also not playing, so the end counts only once the
        // narration was heard, or when the page has no clip to wait for.
        const bool ended = !playing && readingPage && (narrationHeard_ || silent);
        // The resting state of a finished page: lasti is at the end and readingPage is false, so
        // each later frame returns here. A page without characters reports its end here instead,
        // once.
        if (count == 0 || (!playing && lasti >= count - 1 && !ended)) {
            if (readingPage) {
                readingPage = false;
                OnNarrationFinish();
            }
            return;
        }
        const float length = audioSource && audioSource->clip ? audioSource->clip->length : 0.0f;
        // The reveal follows the clip's position evenly over the characters: 2.5 s into a 10 s
        // clip with 200 characters gives index 50. Without a usable length, or at the end, the
        // last character is taken at once.
        int i = ended || length <= 0.0f
                    ? count - 1
                    : static_cast<int>(std::floor(audioSource->time() * static_cast<float>(count) / length));
        i = std::clamp(i, 0, count - 1);
        if (ended || silent) text->SetEnabled(true);

        if (!textInitiated) {
            if (invertDirection) {
                text->ForceMeshUpdate();
                engine::RichTextInfo& laid = text->textInfo();
                // Each character needs four corners. Returning here leaves textInitiated false, so
                // the next frame tries the layout again.
                if (laid.vertices.size() < static_cast<size_t>(laid.characterCount) * 4) {
                    Debug::LogError("TMP failed to initialize");
                    return;
                }
                MirrorQuads(laid);
                text->UpdateVertexData();
            }
            textInitiated = true;
        }
        engine::RichTextInfo& now = text->textInfo();
        if (now.colors32.size() < now.vertices.size()) {
            Debug::LogError("TMP failed to update");
            return;
        }
        lasti = i;
        // Starts from the first character each frame, so none is missed when the index jumps by
        // several between two frames, as from 10 to 13. The colour of the first corner is given to
        // all four, with full alpha.
        for (int k = 0; k <= i && k < static_cast<int>(now.characterInfo.size()); ++k) {
            const engine::RichCharacterInfo& ch = now.characterInfo[k];
            if (!ch.isVisible) continue;
            const size_t v = static_cast<size_t>(ch.vertexIndex);
            if (v + 3 >= now.colors32.size()) continue;
            engine::Color32 first = now.colors32[v];
            first.a = 255;
            for (size_t q = 0; q < 4; ++q) now.colors32[v + q] = first;
        }
        text->UpdateVertexData();
        // The text's own alpha is still 0 from LoadPage, and a later rebuild of the mesh would
        // hide the page again. Once it is 1 this test fails, so the step runs once a page. The
        // forced rebuild for Arabic also loses the mirrored quads, so they are swapped again.
        if (i == count - 1 && text->color.a * 255.0f < 100.0f) {
            Color full = text->color;
            full.a = 1.0f;
            text->color = full;
            if (invertDirection) {
                text->ForceMeshUpdate();
                MirrorQuads(text->textInfo());
                text->UpdateVertexData();
            }
        }
        if (ended) {
            lasti = count;
            readingPage = false;
            OnNarrationFinish();
        }
    } catch (const std::exception& e) {
        Debug::LogError(std::string("<story> exception: ") + e.what());
    }
}

void Story::OnNarrationFinish() {
    // The first page of the story has the begin button, so there is no next button to pulse.
    if ((pageIndex > 0 || chapterIndex > 0) && ui) ui->RunAnimationButtonNext();
}

void Story::LateUpdate() {
    if (!text || !loaded || turning_) return;
    // A new press of the first finger, or of the mouse.
    engine::Vector2 at;
    // The mouse is read only when no finger is down. A finger that is held or moving matches
    // neither branch, so one touch gives one tap.
    if (engine::Input::touchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Began) {
        at = engine::Input::GetTouch(0).position;
    } else if (engine::Input::touchCount() == 0 && engine::Input::GetMouseButtonDown(0)) {
        const Vector3 mouse = engine::Input::mousePosition();
        at = engine::Vector2(mouse.x, mouse.y);
    } else {
        return;
    }
    // Stays null for an overlay canvas, which is drawn straight to the screen without a camera;
    // the other modes need the canvas's camera to turn the tap into a place on the text.
    engine::Camera* camera = nullptr;
    if (engine::Canvas* canvas = text->canvas())
        if (canvas->renderMode != engine::RenderMode::ScreenSpaceOverlay) camera = canvas->worldCamera.get();
    const int link = engine::RichText::FindIntersectingLink(*text, at, camera);
    if (link < 0) return;
    const engine::RichTextInfo& info = text->textInfo();
    if (link >= static_cast<int>(info.linkInfo.size())) return;
    try {
        // The link id is the keyword's index as LinkKeywords wrote it. stoi throws on text that is
        // no number, and an index outside the list is turned away by ClickWord.
        ClickWord(std::stoi(info.linkInfo[link].GetLinkID()));
    } catch (const std::exception&) {
        Debug::LogWarning("<story> a link names no keyword: " + info.linkInfo[link].GetLinkID());
    }
}

void Story::ClickWord(int i) {
    if (i < 0 || i >= static_cast<int>(current.keywords.size())) return;
    const Word& word = current.keywords[i];
    std::string pageId;
    const Chapter& chapter = current.chapters[chapterIndex];
    // NextPage leaves pageIndex one past the last page while the questions run, so it is checked
    // before use.
    if (pageIndex < static_cast<int>(chapter.pages.size())) pageId = chapter.pages[pageIndex].id;
    // A picture made for this page comes first: word id "dog" on page "p3" looks for "dog_p3" and
    // falls back to "dog".
    engine::Texture2DPtr picture = imagesVfs.Get<engine::Texture2D>(word.id + "_" + pageId, true, true);
    if (!picture) picture = imagesVfs.Get<engine::Texture2D>(word.id);
    const std::string shown = DataManager::lang == LANGUAGE::AR
                                  ? ArabicShaper::Shape(word.word, ArabicShaper::Options{true, false})
                                  : word.word;
    if (ui) ui->SetImageKeyword(shown, picture);
    if (keywordAudioSource) {
        keywordAudioSource->clip = soundsVfs.Get<engine::AudioClip>(word.id);
        // The bubble sound below starts at once and the spoken word follows half a second later,
        // so the two do not begin together.
        keywordAudioSource->PlayDelayed(0.5f);
    }
    if (bubbleSound) bubbleSound->Play();
}

void Story::GoNextPage() {
    if (turning_ || !loaded) return;  // a second press during the turn is ignored
    StartCoroutine(NextPage());
}

void Story::GoPrevPage() {
    if (turning_ || !loaded) return;
    StartCoroutine(PrevPage());
}

engine::Routine Story::NextPage() {
    turning_ = true;
    if (ui && ui->buttonNext)
        if (auto* b = ui->buttonNext->GetComponent<engine::Button>()) b->interactable = false;
    if (audioSource) audioSource->Stop();
    if (passPageSound) passPageSound->Play();
    // The old page stays up while the page-turn sound plays; without a clip the wait is 0 s.
    // Meanwhile turning_ keeps Update, taps and further turns away from the page.
    co_await engine::Wait::Seconds(passPageSound && passPageSound->clip ? passPageSound->clip->length : 0.0f);
    turning_ = false;
    ++pageIndex;
    // Counted once for each turn, also for the one that leads into the questions. NextChapter
    // therefore shows the next chapter's first page without counting again.
    if (ui && ui->barStory) ui->barStory->pagesRead++;
    const int L = static_cast<int>(current.chapters.size());
    // In a chapter of three pages, a turn from page 1 gives 2 and loads it; a turn from 2 gives 3,
    // which is past the end. The last chapter then closes the activity, and any other goes on to
    // its questions.
    if (pageIndex < static_cast<int>(current.chapters[chapterIndex].pages.size())) {
        LoadPage();
    } else if (chapterIndex == L - 1) {
        if (auto* host = ActivityManager::instance) {
            host->activityEnded = true;
            host->needShowFinishViewInExit = false;
            host->CloseActivity(ActivityManager::CLOSE_ACTIVITY::IN_ACTIVITY);
        }
    } else {
        if (text) text->text.clear();
        LaunchQuestion();
    }
}

engine::Routine Story::PrevPage() {
    turning_ = true;
    if (ui && ui->buttonBack)
        if (auto* b = ui->buttonBack->GetComponent<engine::Button>()) b->interactable = false;
    if (passPageSound) passPageSound->Play();
    if (audioSource) audioSource->Stop();
    co_await engine::Wait::Seconds(passPageSound && passPageSound->clip ? passPageSound->clip->length : 0.0f);
    turning_ = false;
    // Tested after turning_ is cleared, so that a press on the very first page does not leave the
    // story locked.
    if (pageIndex == 0 && chapterIndex == 0) co_return;
    if (pageIndex == 0) {
        --chapterIndex;
        // Going back over a chapter's start lands on the last page of the one before, without its
        // questions: from chapter 1, page 0, with four pages in chapter 0, to chapter 0, page 3.
        pageIndex = static_cast<int>(current.chapters[chapterIndex].pages.size()) - 1;
    } else {
        --pageIndex;
    }
    if (ui && ui->barStory) ui->barStory->pagesRead--;
    LoadPage();
}

void Story::ResetStory() {
    if (!loaded) return;
    StopAllCoroutines();
    // A turn stopped halfway never reaches its own line that clears this, and the story would
    // ignore every press from then on.
    turning_ = false;
    if (ui) ui->ResetBar();
    if (ui && ui->barStory) ui->barStory->pagesRead = 1;  // the first page counts as read
    if (ui && ui->barStory) ui->barStory->Show();
    chapterIndex = pageIndex = questionSetId = 0;
    LoadPage();
}

void Story::NextChapter() {
    questionSetId = 0;
    pageIndex = 0;
    ++chapterIndex;
    if (chapterIndex < static_cast<int>(current.chapters.size())) LoadPage();
}

// Each question set stands for one step of the chapter, and one question is drawn from it at
// random. In debug mode the chapter's plain list is walked by debugQuestionId instead. The pointer
// leads into current and is null when there is nothing to ask.
const Story::Question2* Story::PickQuestion() {
    Chapter& chapter = current.chapters[chapterIndex];
    if (debugMode) {
        return debugQuestionId >= 0 && debugQuestionId < static_cast<int>(chapter.questions.size())
                   ? &chapter.questions[debugQuestionId]
                   : nullptr;
    }
    if (questionSetId < 0 || questionSetId >= static_cast<int>(chapter.questionSets.size())) return nullptr;
    auto& set = chapter.questionSets[questionSetId];
    if (set.empty()) return nullptr;
    return &set[engine::Random::Range(0, static_cast<int>(set.size()))];
}

void Story::ShuffleOptions(std::vector<TextQuestion::Option>& options) {
    MathUtils::Shuffle(options);
    // An option that refers to all the previous ones makes sense only in last place, so it changes
    // places with whatever the shuffle put there: A, ALL, B becomes A, B, ALL.
    for (size_t i = 0; i < options.size(); ++i)
        if (options[i].audioId == StoryScript::ALL_PREVIOUS) std::swap(options[i], options.back());
}

void Story::ShuffleOptions(std::vector<ImageQuestion::Option>& options) {
    MathUtils::Shuffle(options);
    for (size_t i = 0; i < options.size(); ++i)
        if (options[i].audioId == StoryScript::ALL_PREVIOUS) std::swap(options[i], options.back());
}

std::vector<Story::ImageQuestion::Option> Story::DrawImageOptions() {
    constexpr int COUNT = 4;
    std::vector<ImageQuestion::Option> out(COUNT);
    // The upper limit is excluded, so one or two of the four pictures are right.
    const int n = engine::Random::Range(1, 3);
    // The right pictures: descriptive keywords with a picture, in a random order.
    const std::vector<int> order = MathUtils::RandomPermut(static_cast<int>(current.keywords.size()));
    int found = 0;
    for (int k : order) {
        if (found >= n) break;
        const Word& w = current.keywords[k];
        // A keyword without a picture is passed over here, so it does not use up one of the n
        // places.
        if (!w.descriptive || !imagesVfs.Get<engine::Texture2D>(w.id, true, true)) continue;
        out[found].imageId = w.id;
        ++found;
    }
    for (int i = 0; i < n; ++i) out[i].correct = true;
    // The others: pictures of the other intelligences.
    std::vector<std::string> pool = randomImages;
    MathUtils::Shuffle(pool);
    const std::string upperId = UnicodeText::ToUpper(idStory);
    size_t next = 0;
    for (int i = n; i < COUNT; ++i) {
        out[i].correct = false;
        // The position in the pool carries on from one option to the next, so a name comes again
        // only after the pool has gone round. With an empty pool this loop does not run, which
        // also keeps the remainder from dividing by zero.
        for (size_t tried = 0; tried < pool.size(); ++tried) {
            const std::string& name = pool[next % pool.size()];
            next = (next + 1) % pool.size();
            // The last two characters are cut off before the comparison: "MUSIC01" gives "MUSIC",
            // and a story id such as "story_music_03" contains it in capitals, so that picture is
            // passed over as one of the story's own kind.
            const std::string key = name.size() > 2 ? name.substr(0, name.size() - 2) : name;
            if (upperId.find(key) != std::string::npos) continue;
            out[i].imageId = name;
            break;
        }
    }
    return out;
}

void Story::LaunchQuestion() {
    if (skipQuestions) return NextChapter();
    if (audioSource) audioSource->Stop();
    const Question2* picked = PickQuestion();
    if (!picked) return NextChapter();  // the load checks leave none of these
    // The callbacks run long after this method has returned, so they carry their own copy of the
    // question and not the pointer into current.
    Question2 q = *picked;
    engine::Ref<Story> self(this);
    auto wrong = [self, q] {
        // The screen is not hidden here and the position does not move, so a wrong answer is only
        // recorded and the same question stays.
        if (self) self->WrongAnswerSelected(q);
    };
    if (q.type == "simple" && uiQuestion) {
        TextQuestion body = *q.text();
        uiQuestion->Show();
        uiQuestion->NewQuestion(S::Shape(body.text, false), soundsVfs.Get<engine::AudioClip>(body.audioId));
        ShuffleOptions(body.options);
        for (const auto& o : body.options)
            uiQuestion->AddOption(o.text, nullptr, soundsVfs.Get<engine::AudioClip>(o.audioId), o.correct);
        uiQuestion->onWrongAnswer = wrong;
        engine::Ref<UIStoryQuestion> screen = uiQuestion;
        uiQuestion->onRightAnswer = [self, screen, q] {
            // Hidden before the answer is handled, because RightAnswerSelected may open the next
            // question on this same screen, and hiding it afterwards would take that one away.
            if (screen) screen->Hide();
            if (self) self->RightAnswerSelected(q);
        };
        uiQuestion->ShowOptions();
    } else if (q.type == "multi" && uiQuestionMulti) {
        TextQuestion body = *q.text();
        uiQuestionMulti->Show();
        ShuffleOptions(body.options);
        uiQuestionMulti->SetQuestion(body, soundsVfs);
        engine::Ref<UIStoryQuestionMulti> screen = uiQuestionMulti;
        uiQuestionMulti->onRight = [self, screen, q] {
            if (screen) screen->Hide();
            if (self) self->RightAnswerSelected(q);
        };
        uiQuestionMulti->onWrong = wrong;
    } else if (q.type == "image" && uiQuestionMultiImage) {
        ImageQuestion body = *q.image();
        uiQuestionMultiImage->Show();
        // Drawn before the shuffle, since DrawImageOptions puts the right pictures in the first
        // places. body is a copy, so the script keeps its own options and a later visit draws
        // again.
        if (body.random) body.options = DrawImageOptions();
        ShuffleOptions(body.options);
        uiQuestionMultiImage->SetQuestion(body, imagesVfs, soundsVfs);
        engine::Ref<UIStoryQuestionMulti> screen = uiQuestionMultiImage;
        uiQuestionMultiImage->onRight = [self, screen, q] {
            if (screen) screen->Hide();
            if (self) self->RightAnswerSelected(q);
        };
        uiQuestionMultiImage->onWrong = wrong;
    } else if (q.type == "ordering" && uiQuestionOrdering) {
        uiQuestionOrdering->Show();
        uiQuestionOrdering->SetQuestion(*q.ordering(), soundsVfs);
        engine::Ref<UIStoryQuestionOrdering> screen = uiQuestionOrdering;
        uiQuestionOrdering->onRight = [self, screen, q] {
            if (screen) screen->Hide();
            if (self) self->RightAnswerSelected(q);
        };
        uiQuestionOrdering->onWrong = wrong;
    }
}

void Story::RightAnswerSelected(const Question2& q) {
    if (UICompanionMessage* banner = S::Banner()) banner->HideMessageNow();
    if (auto* host = ActivityManager::instance)
        host->AddAttempt(acSlug, ANSWER_CONCEPT + std::to_string(q.index), true);
    const Chapter& chapter = current.chapters[chapterIndex];
    bool further;
    if (debugMode) {
        ++debugQuestionId;
        further = debugQuestionId < static_cast<int>(chapter.questions.size());
    } else {
        // With two sets, the first right answer moves from 0 to 1 and asks again; the second moves
        // to 2, which is past the end, and the next chapter opens.
        ++questionSetId;
        further = questionSetId < static_cast<int>(chapter.questionSets.size());
    }
    if (further) return LaunchQuestion();
    NextChapter();
}

void Story::WrongAnswerSelected(const Question2& q) {
    if (auto* host = ActivityManager::instance)
        host->AddAttempt(acSlug, ANSWER_CONCEPT + std::to_string(q.index), false);
}

}  // namespace vandoria
