"""The notes runner's object templates, pictures and songs (K5_GME_RUN): the road piece
"music_road_chunk" (its floor, borders and lane marks under "MusicalRoadChunk"), the running
companion's body "companion_base_runner" (the box that meets notes and obstacles), the red
obstacles "music_cone", "music_box" and "music_frame" (triggers; the frame's only on its posts,
outside the lanes), the 3D letters "letter_<c>" of the note names (bundle
prefabs/letter/yellow_3d), the play button and three songs. Written into the bundle folders and
the same files into the built-in AssetBundle/K5_GME_RUN/."""
import json
import math
import os
import shutil

from style import Canvas, GREEN, RESOURCES, WHITE, darker

BUNDLE = "AssetBundlesSource/activities/k5_gme_run"
LETTERS = "AssetBundlesSource/prefabs/letter/yellow_3d"
BUILT_IN = "AssetBundle/K5_GME_RUN"

RED = [0.93, 0.26, 0.30, 1]
RED_DARK = [0.70, 0.14, 0.18, 1]
YELLOW = [0.96, 0.78, 0.0, 1]
LILAC = [0.80, 0.70, 0.98, 1]
MUSIC = [0xE8 / 255, 0x3E / 255, 0xFD / 255, 1]

SONGS = {
    "twinkle": "C C G G A A G F F E E D D C",
    "brother_john": "C D E C C D E C E F G E F G",
    "joy": "E E F G G F E D C C D E E D D",
}


def r(c):
    return [round(v, 4) for v in c]


def cone(segments=12):
    vertices = [[0, 0.5, 0], [0, -0.5, 0]]
    for i in range(segments):
        a = 2 * math.pi * i / segments
        vertices.append([round(0.45 * math.cos(a), 4), -0.5, round(0.45 * math.sin(a), 4)])
    triangles = []
    for i in range(segments):
        a, b = 2 + i, 2 + (i + 1) % segments
        triangles += [0, b, a, 1, a, b]
    return vertices, triangles


def road_piece():
    marks = [{"name": f"mark_{k}", "mesh": "cube", "position": [0, 0.51, -8 + 4 * k], "scale": [0.12, 0.02, 1.6],
              "color": [1, 1, 1, 1]} for k in range(5)]
    return {"prefab": "Parts", "parts": [{"name": "MusicalRoadChunk", "parts": [
        {"name": "floor", "mesh": "cube", "position": [0, 0.4, 0], "scale": [4.4, 0.2, 20], "color": r(LILAC)},
        {"name": "border_left", "mesh": "cube", "position": [-2.35, 0.55, 0], "scale": [0.3, 0.3, 20], "color": r(MUSIC)},
        {"name": "border_right", "mesh": "cube", "position": [2.35, 0.55, 0], "scale": [0.3, 0.3, 20], "color": r(MUSIC)},
    ] + marks}]}


def obstacles():
    v, t = cone()
    return {
        "music_cone": {"prefab": "Parts", "collider": "box", "trigger": True, "colliderSize": [0.8, 1, 0.8], "parts": [
            {"name": "cone", "mesh": "own", "vertices": v, "triangles": t, "color": r(RED)},
            {"name": "stripe", "mesh": "cylinder", "position": [0, -0.05, 0], "scale": [0.5, 0.06, 0.5],
             "color": [1, 1, 1, 1]}]},
        "music_box": {"prefab": "Parts", "collider": "box", "trigger": True, "colliderSize": [0.9, 1, 0.9], "parts": [
            {"name": "box", "mesh": "cube", "scale": [0.9, 1, 0.9], "color": r(RED)},
            {"name": "band", "mesh": "cube", "scale": [0.95, 0.2, 0.95], "color": r(RED_DARK)}]},
        "music_frame": {"prefab": "Parts", "parts": [
            {"name": "post_left", "mesh": "cube", "position": [-2.45, 1.5, 0], "scale": [0.3, 3, 0.3], "color": r(RED),
             "collider": "box", "trigger": True},
            {"name": "post_right", "mesh": "cube", "position": [2.45, 1.5, 0], "scale": [0.3, 3, 0.3], "color": r(RED),
             "collider": "box", "trigger": True},
            {"name": "bar", "mesh": "cube", "position": [0, 3.1, 0], "scale": [5.2, 0.3, 0.3], "color": r(RED_DARK)}]},
    }


def companion_body():
    return {"prefab": "Parts", "collider": "box", "colliderSize": [0.6, 1, 0.6], "colliderCenter": [0, 0.5, 0],
            "parts": [{"name": "shadow", "mesh": "cylinder", "position": [0, 0.01, 0], "scale": [0.7, 0.005, 0.7],
                       "color": [0.35, 0.3, 0.45, 1]}]}


def letter(c):
    return {"prefab": "Parts", "parts": [
        {"name": "letter", "text": c.upper(), "rotation": [0, 180, 0], "characterSize": 0.3, "fontSize": 96,
         "textColor": r(YELLOW)}]}


def play_button():
    c = Canvas(256, 256)
    c.disc(128, 128, 120, GREEN, darker(GREEN), 10)
    c.polygon([(98, 70), (190, 128), (98, 186)], WHITE)
    return c


def write(path, data):
    full = os.path.join(RESOURCES, path + ".prefab.json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def main():
    play_button().save(f"{BUNDLE}/images/button_play")
    write(f"{BUNDLE}/prefabs/music_road_chunk", road_piece())
    write(f"{BUNDLE}/prefabs/companion_base_runner", companion_body())
    for name, data in obstacles().items():
        write(f"{BUNDLE}/prefabs/{name}", data)
    for c in sorted(set("dormifaslcegb")):
        write(f"{LETTERS}/letter_{c}", letter(c))
    songs = os.path.join(RESOURCES, BUILT_IN, "songs")
    os.makedirs(songs, exist_ok=True)
    for name, notes in SONGS.items():
        with open(os.path.join(songs, name + ".txt"), "w", encoding="utf-8") as f:
            f.write("14\n" + "\n".join(notes.split()))
    # The built-in copy: every template and the letters in the game's own folder.
    dst = os.path.join(RESOURCES, BUILT_IN)
    for src, out in ((f"{BUNDLE}/images", "images"), (f"{BUNDLE}/prefabs", ""), (LETTERS, "")):
        os.makedirs(os.path.join(dst, out), exist_ok=True)
        for f in sorted(os.listdir(os.path.join(RESOURCES, src))):
            shutil.copyfile(os.path.join(RESOURCES, src, f), os.path.join(dst, out, f))


if __name__ == "__main__":
    main()
