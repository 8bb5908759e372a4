"""The picture stories' content, from `story_texts.py` and `story_pictures.py`.

One folder tree serves both the bundles and the built-in resources. Under
resources/AssetBundlesSource/ (bundle key = folder, file names in lower case):

    stories/<id in lower case>/all/script/script_<lang>.json   the four scripts
    stories/<id>/all/images/story/<page>.png                   page pictures
    stories/<id>/all/images/keywords/<kw>.png, <kw>_<page>.png keyword pictures
    stories/<id>/<lang>/images/title.png                       the cover of the title page
    stories/<id>/<lang>/sounds/<clip>.wav                      narration, keywords, questions (story-sounds.sh)
    stories/common/all/images/<inter_1 ... mat_2>.png          the picture question's distractors
    stories/common/<lang>/<companion_story_question_*>.wav     the question screens' lines (story-sounds.sh)

The built-in folders the player reads without a bundle manager are links into that tree:
AssetBundle/Stories/<id>/{Script, Images, ES, EN, AR, PT}, AssetBundle/StoriesCommon/Images,
AssetBundle/StoriesCommon/Sounds/<LANG> and AssetBundle/Letters/Sounds/<LANG>; the bundles
sounds/numbers/<lang> link to the built-in AssetBundle/Numbers/Sounds/<LANG>.
Also writes the companion lines into the four text tables and the story keys of bundles.txt."""
import json
import os
import shutil

import style
import story_pictures
from story_texts import COMPANION, LANGS, STORIES

RES = style.RESOURCES
SOURCE = os.path.join(RES, "AssetBundlesSource")
BUILTIN = os.path.join(RES, "AssetBundle")


def script(story, lang):
    """The script of one language, as the player reads it."""
    chapters = []
    for ch in story["chapters"]:
        pages = []
        for p in ch["pages"]:
            out = {}
            if p.get("title"):
                out["title"] = True
            out["text"] = p["text"][lang]
            out["id"] = p["id"]
            if p.get("image"):
                out["image"] = p["image"]
            pages.append(out)
        questions = []
        for q in ch.get("questions", []):
            if q.get("legacy"):
                questions.append({"setid": q["setid"], "id": q["id"], "text": q["text"][lang],
                                  "options": {k: t[lang] for k, t in q["options"]}, "answer": q["answer"]})
                continue
            data = {}
            for key, value in q["data"].items():
                if key == "options":
                    data["options"] = [{k: (v[lang] if isinstance(v, dict) else v) for k, v in o.items()}
                                       for o in value]
                else:
                    data[key] = value[lang] if isinstance(value, dict) else value
            questions.append({"setid": q["setid"], "type": q["type"], "data": data})
        chapter = {"pages": pages}
        if questions:
            chapter["questions"] = questions
        chapters.append(chapter)
    keywords = {kid: word[lang] for kid, word in story["keywords"]}
    return {"chapters": chapters, "keywords": keywords}


def write_json(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=2)
        f.write("\n")


def save(canvas, path):
    """Writes `canvas` at `path` (absolute, with its extension), in 256 colours: flat pictures
    keep their look at a third of the size."""
    from PIL import Image
    os.makedirs(os.path.dirname(path), exist_ok=True)
    out = canvas.img.resize((canvas.w, canvas.h), Image.LANCZOS)
    out.quantize(256, method=Image.Quantize.FASTOCTREE).save(path, optimize=True)


def link(target, name):
    """A relative link `name` -> `target` (both absolute), replacing what was there."""
    os.makedirs(os.path.dirname(name), exist_ok=True)
    if os.path.islink(name) or os.path.isfile(name):
        os.remove(name)
    elif os.path.isdir(name):
        shutil.rmtree(name)
    os.symlink(os.path.relpath(target, os.path.dirname(name)), name)


def story_folder(sid):
    return os.path.join(SOURCE, "stories", sid.lower())


def make_story(sid, story):
    base = story_folder(sid)
    for sub in ("all", *LANGS):
        shutil.rmtree(os.path.join(base, sub, "images"), ignore_errors=True)
    for lang in LANGS:
        write_json(os.path.join(base, "all", "script", "script_%s.json" % lang), script(story, lang))
    house = story["house"]
    for name, drawer in story_pictures.PICTURES[sid].items():
        if name.startswith("kw:"):
            save(story_pictures.draw_keyword(drawer, house),
                 os.path.join(base, "all", "images", "keywords", name[3:] + ".png"))
        elif name == "title":
            cover = story_pictures.draw_page(drawer, house)
            for lang in LANGS:
                save(cover, os.path.join(base, lang, "images", "title.png"))
        else:
            save(story_pictures.draw_page(drawer, house), os.path.join(base, "all", "images", "story", name + ".png"))
    built = os.path.join(BUILTIN, "Stories", sid)
    link(os.path.join(base, "all", "script"), os.path.join(built, "Script"))
    link(os.path.join(base, "all", "images"), os.path.join(built, "Images"))
    for lang in LANGS:
        os.makedirs(os.path.join(base, lang, "sounds"), exist_ok=True)
        link(os.path.join(base, lang), os.path.join(built, lang.upper()))


def make_common():
    common = os.path.join(SOURCE, "stories", "common")
    shutil.rmtree(os.path.join(common, "all"), ignore_errors=True)
    for name, canvas in story_pictures.random_images().items():
        save(canvas, os.path.join(common, "all", "images", name.lower() + ".png"))
    link(os.path.join(common, "all", "images"), os.path.join(BUILTIN, "StoriesCommon", "Images"))
    for lang in LANGS:
        os.makedirs(os.path.join(common, lang), exist_ok=True)
        link(os.path.join(common, lang), os.path.join(BUILTIN, "StoriesCommon", "Sounds", lang.upper()))
        letters = os.path.join(SOURCE, "sounds", "letters", lang)
        os.makedirs(letters, exist_ok=True)
        link(letters, os.path.join(BUILTIN, "Letters", "Sounds", lang.upper()))
        numbers = os.path.join(BUILTIN, "Numbers", "Sounds", lang.upper())
        os.makedirs(numbers, exist_ok=True)
        link(numbers, os.path.join(SOURCE, "sounds", "numbers", lang))


def write_tables():
    for lang in LANGS:
        path = os.path.join(RES, "I18N", "nuvix_%s.json" % lang)
        with open(path, encoding="utf-8") as f:
            table = json.load(f)
        companion = table["textCompanion"][0]
        for key, text in COMPANION.items():
            companion[key] = text[lang]
        write_json(path, table)


def bundle_keys():
    keys = ["stories/common/all"] + ["stories/common/%s" % l for l in LANGS]
    keys += ["sounds/letters/%s" % l for l in LANGS] + ["sounds/numbers/%s" % l for l in LANGS]
    for sid in STORIES:
        keys += ["stories/%s/all" % sid.lower()] + ["stories/%s/%s" % (sid.lower(), l) for l in LANGS]
    return keys


def write_bundle_list():
    """bundles.txt keeps its other keys in their order; the story keys follow them."""
    path = os.path.join(SOURCE, "bundles.txt")
    with open(path) as f:
        lines = [l.strip() for l in f if l.strip()]
    mine = bundle_keys()
    kept = [l for l in lines if l not in mine and not l.startswith("stories/")]
    with open(path, "w") as f:
        f.write("\n".join(kept + mine) + "\n")


def main():
    shutil.rmtree(os.path.join(SOURCE, "stories", "s01"), ignore_errors=True)
    make_common()
    for sid, story in STORIES.items():
        make_story(sid, story)
    write_tables()
    write_bundle_list()


if __name__ == "__main__":
    main()
