"""Stock texts: "use key door" stands for a sentence in all seven languages."""

import re

from ..data import load_yaml
from ..sources import blame
from ..texts import LANGUAGES, check_translations
from .props import look_up

# Korean writes both forms of a particle where the word before it is not known: first the one after a consonant.
_KOREAN_PARTICLE = re.compile(r"([가-힣])(을|이|과|은|으로)\((를|가|와|는|로)\)")
_FINALS, _NO_FINAL, _FINAL_RIEUL = 28, 0, 8


class Phrasebook:
    def __init__(self, entries=()):
        self._entries = dict(entries)

    def extended(self, path):
        """A book with the entries of that file as well, if it exists."""
        entries = load_yaml(path, all_text=True) if path.exists() else {}
        with blame(path):
            for key, translations in entries.items():
                check_translations(key, translations)
        return Phrasebook(self._entries | entries)

    def translate(self, text):
        """The translations for a phrase and the words that fill its blanks. A map of translations is kept as it is."""
        if not isinstance(text, str):
            check_translations("text", text)
            return text
        phrase, *words = (self._entry(key) for key in text.split())
        if len(set(re.findall(r"\{\d\}", phrase["en"]))) != len(words):
            raise ValueError(f'"{text}" does not fill the blanks of "{phrase["en"]}"')
        return {
            language: _polish(phrase[language].format(*(word[language] for word in words))) for language in LANGUAGES
        }

    def _entry(self, key):
        # A code, such as 314 or ABC, reads the same everywhere.
        is_code = key == key.upper()
        return dict.fromkeys(LANGUAGES, key) if is_code else look_up(self._entries, key, "stock text")


def _polish(sentence):
    sentence = _KOREAN_PARTICLE.sub(_choose_particle, sentence)
    return sentence[:1].upper() + sentence[1:]


def _choose_particle(match):
    syllable, after_consonant, after_vowel = match.groups()
    final = (ord(syllable) - ord("가")) % _FINALS
    is_open = final == _NO_FINAL or (final == _FINAL_RIEUL and after_vowel == "로")
    return syllable + (after_vowel if is_open else after_consonant)
