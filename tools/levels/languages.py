"""The seven languages: where their words come from and how many levels they get."""

from dataclasses import dataclass
from string import ascii_lowercase

SHORTEST_WORD = 3
LONGEST_WORD = 7


@dataclass(frozen=True)
class Language:
    name: str
    alphabet: str
    dictionary: str  # The hunspell dictionary.
    counts: str  # The word counts of onboard-data.
    reviewed: int  # How many of the most frequent dictionary forms a person has read.
    daily_levels: int
    # Letters that few words carry, and only at their end, so that their pizzas are poor and seldom chosen: they also
    # get pizzas of two answers, and turns that `rare_letter_share` shares out, each letter as often as the answers hold
    # it (see composer.py).
    rare_letters: str = ""
    rare_letter_share: float = 0.0
    accents_typed_away: bool = False  # Its text is often typed without accents, leaving misspellings that are words.
    abbreviation_checks: tuple = ("start",)  # How a short word shows itself an abbreviation: see names.WordShapes.
    lists_abbreviations_bare: bool = False  # Its dictionary lists abbreviations as words with no endings ("укр").
    # Its dictionary writes every name with a capital, so that an entry in lower case is a common word ("Balboa" the
    # name, "balboa" the coin). The others list many names in lower case too.
    names_capitalised: bool = False

    def spells(self, word):
        """Whether the word could lie on a pizza of this language."""
        return SHORTEST_WORD <= len(word) <= LONGEST_WORD and not word.strip(self.alphabet)


LANGUAGES = {
    language.name: language
    for language in (
        Language("En", ascii_lowercase, "en_US", "en_US", 3000, 1728, names_capitalised=True),
        Language("De", ascii_lowercase + "äöüßé", "de_DE", "de_DE", 2000, 1875),
        Language(
            "Fr", ascii_lowercase + "àâçéèêëîïôùûüœ", "fr", "fr_FR", 2500, 1886, abbreviation_checks=("start", "end")
        ),
        Language("Es", ascii_lowercase + "áéíñóúü", "es_ES", "es_ES", 2500, 1864, names_capitalised=True),
        Language("Pt", ascii_lowercase + "áàâãçéêíóôõú", "pt_BR", "pt_BR", 2500, 1846),
        Language(
            "Ru",
            "абвгдеёжзийклмнопрстуфхцчшщъыьэюя",
            "ru_RU",
            "ru_RU",
            2000,
            1968,
            abbreviation_checks=("end",),
            lists_abbreviations_bare=True,
        ),
        Language("It", ascii_lowercase + "àèéìòù", "it_IT", "it_IT", 2500, 1889, "àèéìòù", 0.15, accents_typed_away=True),
    )
}
