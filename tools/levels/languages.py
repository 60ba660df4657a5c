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

    def spells(self, word):
        """Whether the word could lie on a pizza of this language."""
        return SHORTEST_WORD <= len(word) <= LONGEST_WORD and not word.strip(self.alphabet)


LANGUAGES = {
    language.name: language
    for language in (
        Language("En", ascii_lowercase, "en_US", "en_US", 3000, 1728),
        Language("De", ascii_lowercase + "äöüßé", "de_DE", "de_DE", 2000, 1875),
        Language("Fr", ascii_lowercase + "àâçéèêëîïôùûüœ", "fr", "fr_FR", 2500, 1886),
        Language("Es", ascii_lowercase + "áéíñóúü", "es_ES", "es_ES", 2500, 1864),
        Language("Pt", ascii_lowercase + "áàâãçéêíóôõú", "pt_BR", "pt_BR", 2500, 1846),
        Language("Ru", "абвгдеёжзийклмнопрстуфхцчшщъыьэюя", "ru_RU", "ru_RU", 2000, 1968),
        Language("It", ascii_lowercase + "àèéìòù", "it_IT", "it_IT", 2500, 1889),
    )
}
