"""Lists the picture stories' voice clips for tools/story-sounds.sh, one a line:
<path under resources/AssetBundlesSource/> TAB <espeak-ng voice> TAB <text>."""
from story_texts import ALL_OF_THEM, ALL_PREVIOUS, COMPANION, LANGS, LETTERS, STORIES


def story_clips(story, lang):
    """(clip name, text) of every page, keyword, question and option of a story."""
    out = []
    for ch in story["chapters"]:
        for p in ch["pages"]:
            out.append((p["id"], p["text"][lang]))
        for q in ch.get("questions", []):
            if q.get("legacy"):
                out.append((q["id"], q["text"][lang]))
                out += [(key, text[lang]) for key, text in q["options"]]
                continue
            data = q["data"]
            if "audioId" in data:
                out.append((data["audioId"], data["text"][lang]))
            for o in data.get("options", []):
                text = ALL_OF_THEM if o["audioId"] == ALL_PREVIOUS else o["text"]
                out.append((o["audioId"], text[lang]))
    for kid, word in story["keywords"]:
        out.append((kid.lstrip("*"), word[lang][:1].upper() + word[lang][1:]))
    return out


def main():
    for lang in LANGS:
        for sid, story in STORIES.items():
            for name, text in story_clips(story, lang):
                print("stories/%s/%s/sounds/%s.wav\t%s\t%s" % (sid.lower(), lang, name, lang, text))
        for key, text in COMPANION.items():
            print("stories/common/%s/%s.wav\t%s\t%s" % (lang, key, lang, text[lang]))
        for letter, text in LETTERS.items():
            print("sounds/letters/%s/%s.wav\t%s\t%s" % (lang, letter, lang, text[lang]))


if __name__ == "__main__":
    main()
