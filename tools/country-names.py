#!/usr/bin/env python3
"""Writes the country names ("ui_country_<code>", code in lower case) into the section
textUCountriesName of the four text tables resources/I18N/nuvix_<lang>.json, from Debian's
iso-codes (the English list and its es, pt and ar translations). Regions the locale data lists
that ISO 3166-1 lacks come from EXTRA below. Needs python3 and iso-codes. Run from anywhere;
running it twice changes nothing."""
import gettext
import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ISO_JSON = "/usr/share/iso-codes/json/iso_3166-1.json"
LOCALE_DIR = "/usr/share/locale"
LANGS = ["es", "en", "pt", "ar"]

# Regions of the locale data outside ISO 3166-1: code -> names by language.
EXTRA = {
    "xk": {"en": "Kosovo", "es": "Kosovo", "pt": "Kosovo", "ar": "كوسوفو"},
    "ea": {"en": "Ceuta and Melilla", "es": "Ceuta y Melilla", "pt": "Ceuta e Melilla", "ar": "سيوتا ومليلية"},
    "ic": {"en": "Canary Islands", "es": "Islas Canarias", "pt": "Ilhas Canárias", "ar": "جزر الكناري"},
    "dg": {"en": "Diego Garcia", "es": "Diego García", "pt": "Diego Garcia", "ar": "دييغو غارسيا"},
}


def translator(lang):
    """The translation of a text, or None when the catalogue lacks it."""
    if lang == "en":
        return lambda text: text
    try:
        t = gettext.translation("iso_3166-1", localedir=LOCALE_DIR, languages=[lang])
    except OSError:
        sys.exit(f"country-names: no iso_3166-1 translation for {lang} (install iso-codes)")
    catalogue = getattr(t, "_catalog", {})
    return lambda text: catalogue.get(text) or None


def names(lang):
    tr = translator(lang)
    with open(ISO_JSON, encoding="utf-8") as f:
        regions = json.load(f)["3166-1"]
    table = {}
    for r in regions:
        # The short common name when it exists and is translated, else the official name.
        name = tr(r["common_name"]) if "common_name" in r else None
        name = name or tr(r["name"]) or r["name"]
        table["ui_country_" + r["alpha_2"].lower()] = name
    for code, by_lang in EXTRA.items():
        table["ui_country_" + code] = by_lang[lang]
    for key, text in table.items():
        # A section of the table ends at its first bracket.
        if "[" in text or "]" in text:
            sys.exit(f"country-names: bracket in {key} ({lang}): {text}")
    return dict(sorted(table.items()))


def main():
    if not os.path.exists(ISO_JSON):
        sys.exit("country-names: " + ISO_JSON + " is missing (apt-get install iso-codes)")
    for lang in LANGS:
        path = os.path.join(ROOT, "resources", "I18N", f"nuvix_{lang}.json")
        with open(path, encoding="utf-8") as f:
            data = json.load(f)
        data["textUCountriesName"] = [names(lang)]
        text = json.dumps(data, indent=2, ensure_ascii=False) + "\n"
        with open(path + ".tmp", "w", encoding="utf-8") as f:
            f.write(text)
        os.replace(path + ".tmp", path)


if __name__ == "__main__":
    main()
