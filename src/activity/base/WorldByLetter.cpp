/*
 * Rebuilds the word's display on each SetWorld: it removes the old tiles, derives every size from
 * the canvas width, then either fills the single Arabic text or copies the template once per
 * character. The other two methods act on whatever is currently shown.
 */
#include "activity/base/WorldByLetter.h"

#include <vector>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Transform.h"

#include "core/data/DataManager.h"
#include "util/text/Utf16.h"

namespace vandoria {

ENGINE_COPYABLE(WorldByLetter);

using namespace engine;

namespace {

// A tile: a copy of the template, shown.
Text* MakeTile(const Text& tmpl) {
    GameObject* copy = Object::Instantiate(tmpl.gameObject(), nullptr);
    if (!copy) return nullptr;
    copy->SetActive(true);
    return copy->GetComponent<Text>();
}

}  // namespace

void WorldByLetter::SetWorld(const std::string& word, const std::string& letterToPaint) {
    // Old tiles: every child but the template and the Arabic text (the tiles sit under
    // the container, which is normally this object).
    auto clear = [this](Transform* parent) {
        for (Transform* child : parent->children()) {
            const std::string& name = child->gameObject()->name;
            // The container is kept too: when it is a child of this object, destroying it would
            // take away the new tiles' parent.
            const bool kept = name == "Letter" || name == "arab" || (letter && child == letter->transform()) ||
                              (uiArabText && child == uiArabText->transform()) ||
                              (wordContainer && child == wordContainer.get());
            if (!kept) Destroy(child->gameObject());
        }
    };
    clear(transform());
    // A container on another object needs its own pass; when it is this object, the first pass has
    // already cleared it.
    if (wordContainer && wordContainer.get() != transform()) clear(wordContainer.get());

    world = word;
    // Splitting into UTF-16 units rather than bytes gives a letter such as é one tile instead of
    // two.
    const std::u16string chars = Utf16::FromUtf8(word);
    numLetters = static_cast<int>(chars.size());

    if (GameObject* c = GameObject::Find("Canvas")) {
        if (auto* rt = c->GetComponent<RectTransform>()) canvas = Ref<RectTransform>(rt);
    }
    const float width = canvas ? canvas->rect().width : 0.0f;
    // On a canvas 1000 wide a tile is 110 and the step 66, so neighbouring tiles overlap; a
    // three-letter word gets a container 303.6 wide (198 + 105.6) and 143 high.
    letterSize = width * 0.11f;
    space = letterSize * 0.6f;
    if (wordContainer) {
        wordContainer->SetSizeDelta(Vector2(space * numLetters + space * 1.6f, letterSize * 1.3f));
    }
    toRestCaseI = space / 3.0f;

    // This path returns before any painting, so letterToPaint has no effect in Arabic.
    if (DataManager::lang == LANGUAGE::AR && uiArabText) {
        uiArabText->fontSize = Mathf::RoundToInt(letterSize);
        std::u16string shown;
        for (char16_t ch : chars) shown.push_back(ch);
        uiArabText->text = Utf16::ToUtf8(shown);
        return;
    }
    if (!letter || !wordContainer) {
        Debug::LogError("<activity> - WorldByLetter without a letter template or container");
        return;
    }
    const std::u16string paint = Utf16::FromUtf8(letterToPaint);
    // The first tile sits half a step in: with a step of 66 the tiles go to 33, 99 and 165.
    float x = space / 2.0f;
    for (char16_t ch : chars) {
        Text* tile = MakeTile(*letter);
        if (!tile) return;
        tile->text = Utf16::ToUtf8(std::u16string(1, ch));
        // The units are compared exactly, so "a" leaves "A" unpainted, and an empty letterToPaint
        // paints nothing.
        if (!paint.empty() && paint[0] == ch) tile->color = Color::yellow();
        auto* rt = static_cast<RectTransform*>(tile->transform());
        rt->SetParent(wordContainer.get(), false);
        rt->SetSizeDelta(Vector2(letterSize, letterSize));
        rt->SetAnchoredPosition(Vector2(x, 0.0f));
        x += space;
    }
}

void WorldByLetter::SetPosition(const Vector2& v) {
    if (wordContainer) wordContainer->SetAnchoredPosition(v);
}

void WorldByLetter::PlayWorldSound() {
    if (animWorlContainer) animWorlContainer->SetAnimToTarget();
    if (source) source->Play();
}

}  // namespace vandoria
